#include "screens/social/voice/voice_wrapper.h"

#include "data/profile_manager.h"
#include "engine/voice/voice_plugin.h"
#include "screens/popups/popupui_class.h"
#include "screens/social/voice/permission_card.h"

namespace quibbel {
namespace {

constexpr int kMostExplanations = 3;

}  // namespace

bool VoiceWrapper::checkPermission() const {
  return microphone() && microphone()->checkPermission();
}

void VoiceWrapper::explainPermission(bool fromParty, const Callback& callback) {
  const int count = profile().getNoOfTimesPermShown();
  const bool isDue = !profile().getPermissionVar() && count < kMostExplanations;
  if (!isDue && !fromParty) return callIfSet(callback);

  // iOS asks by itself only once; after that the permission is given in the settings.
  const bool settings = config_.isIOS() ? !(isDue && count == 0) : fromParty;
  const auto onOkay = [this, fromParty, settings, callback] {
    popupuiClass::destroyCurrent(config_);
    if (!fromParty) noteExplanation();
    settings ? gotoSettings() : onExplained(callback);
  };
  voicePermission(*popupuiClass::replace(config_), {.okFun = bound(onOkay), .settings = settings});
}

void VoiceWrapper::noteExplanation() {
  // The system's permission screen suspends the app, which is to keep its connection meanwhile.
  profile().setIsPermissionPopIsLive(true);
  profile().setFaceNGmailIsLive(true);
  profile().setPermissionVar(true);
  profile().setNoOfTimesPermShown(1);
}

void VoiceWrapper::awaitPermission(Callback onGranted, double interval, int count) {
  if (count == 0) return;
  after(interval, [=, this] {
    checkPermission() ? callIfSet(onGranted) : awaitPermission(onGranted, interval, count - 1);
  });
}

void VoiceWrapper::gotoSettings() const {
  if (microphone()) microphone()->gotoSettings();
}

}  // namespace quibbel
