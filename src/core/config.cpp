/*
 * Starts the app-wide object from the launch settings, with a logger whose channels are switched
 * off, and answers which platform the client acts as. The helpers for the keyboard and the system
 * bars branch on that answer.
 */
#include "core/config.h"

#include "core/logger.h"
#include "core/settings.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/widgets/keyboard.h"

namespace quibbel {
namespace {

constexpr double kTallScreenHeight = 2000;

}  // namespace

Config::Config(Engine& platform, const Settings& launchSettings)
    : engine(platform),
      settings(launchSettings),
      globals{.newLang = settings.lang, .developerMode = settings.developer},
      HOST(settings.server.host),
      PORT(settings.server.port),
      ui(*this) {
  libs.LOGGER.set(std::make_shared<Logger>());
  // This also sets the log id, so `echo` prints from here on although every channel is off.
  libs.LOGGER->getLoggers({.DISABLE_ALL = true});
}

Config::~Config() = default;

bool Config::isIOS() const { return settings.platform == Platform::ios; }
bool Config::isAmazon() const { return settings.platform == Platform::amazon; }
bool Config::isSimulator() const { return settings.platform == Platform::simulator; }

// Amazon counts as android here, so its system bars are hidden too; the simulator gives linux and
// keeps them.
std::string Config::getPlatform() const {
  if (isSimulator()) return "linux";
  return isIOS() ? "ios" : "android";
}

bool Config::isTallIOS() const { return isIOS() && engine.stage().height() >= kTallScreenHeight; }

void Config::hideSoftKeysGlobalFunc() const {
  if (getPlatform() == "android") engine.device().enterImmersiveMode();
}

void Config::dismissKeyboard() const {
  engine.keyboard().dismiss();
  hideSoftKeysGlobalFunc();
}

}  // namespace quibbel
