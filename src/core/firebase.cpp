/*
 * Passes notifications and user properties on to the analytics plug-in. The pointer stays null
 * until `initFireBaseanalytics` has found one, so whatever is sent earlier is dropped and not
 * queued.
 */
#include "core/firebase.h"

#include "core/config.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace quibbel {

void Firebase::initFireBaseanalytics() {
  // On these platforms, or without `buildInNative`, the plug-in is not even looked up.
  if (config_.isAmazon() || config_.isSimulator() || !config_.globals.buildInNative) return;
  plugin_ = config_.engine.device().analyticsPlugin();
  if (plugin_) plugin_->init();
}

void Firebase::scheduleNotification(const std::string& title, const std::string& body, int hour,
                                    int minute) {
  if (plugin_) plugin_->scheduleNotification(title, body, hour, minute);
}

void Firebase::setUserProperty(const std::string& name, const Json& value) {
  if (plugin_) plugin_->setUserProperties(name, value.asString(value.dump()));
}

}  // namespace quibbel
