/*
 * Recovers from an error that nothing else caught: the player is taken back to the loading scene,
 * the error is reported to analytics and, in developer mode, shown in an alert. The networker,
 * analytics and voice objects are each used only if they exist, since an error may come before the
 * services are loaded.
 */
#include "app/error_handler.h"

#include "app/loading_scene.h"
#include "core/config.h"
#include "core/firebase.h"
#include "core/logger.h"
#include "core/scene_names.h"
#include "core/settings.h"
#include "core/trace_cleaning.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "net/networker.h"
#include "screens/social/voice/webrtc.h"

namespace quibbel {
namespace {

constexpr auto kEventName = "unhandledError";

void returnToLoadingScene(Config& config) {
  // The connection is dropped before the scene restarts, so that the loading scene does not begin
  // on the old one.
  if (const auto& networker = config.class_.NETWORKER) networker->justDisconnect();
  restartAtLoadingScene(config);
}

void report(Config& config, const UnhandledError& error) {
  const std::string stackTrace = callTrace();
  // The message leads the cleaned trace, so the alert, which shows only this text, still says what
  // went wrong.
  const std::string customTrace =
      cleanTrace(error.message + " " + stackTrace, config.settings.sourcePrefix);
  if (const auto& analytics = config.class_.FIREBASE_ANALYTICS) {
    analytics->buttonPress("logError", Json::object({{"name", kEventName},
                                                     {"errorMessage", error.message},
                                                     {"stackTrace", cutTrace(stackTrace)},
                                                     {"customTrace", customTrace}}));
  }
  if (config.globals.developerMode) {
    config.engine.device().showAlert(
        {.title = kEventName, .message = customTrace, .buttons = {"ok"}});
  }
}

}  // namespace

void errorHandler(Config& config, UnhandledError& error) {
  config.dismissKeyboard();
  // An error raised in the loading scene itself does not restart it, which could otherwise repeat
  // the same error without end.
  if (config.engine.scenes().currentName() != LOADING_SCENE) returnToLoadingScene(config);
  report(config, error);
  if (config.class_.WEBRTC) config.class_.WEBRTC->destroy();
  // Set last, so an exception thrown by an earlier step leaves the error unmarked.
  error.handled = true;
}

}  // namespace quibbel
