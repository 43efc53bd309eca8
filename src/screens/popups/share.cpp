/*
 * Opens the device's share sheet with a translated invitation and, where one is found, a picture.
 * Both public functions go through `share` and differ in the message and in what runs once the
 * sheet has closed.
 */
#include "screens/popups/share.h"

#include "core/config.h"
#include "core/settings.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "net/networker.h"
#include "net/routes.h"

namespace quibbel {
namespace {

void share(Config& config, std::string_view message, const std::string& document,
           Callback onClose) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  Networker& networker = *config.class_.NETWORKER;
  const auto onReturn = [&profile, &networker, wasConnected = networker.isConnected(),
                         onClose = std::move(onClose)] {
    // The flag falls before any reload starts. If the connection was lost behind the sheet,
    // `onClose` is handed to `reload` instead of being called here, so only one of the two paths
    // deals with it.
    profile.setFaceNGmailIsLive(false);
    // Nothing reconnects behind the sheet, and on the desktop no resume follows it.
    if (wasConnected && !networker.isConnected()) return networker.reload(onClose);
    callIfSet(onClose);
  };
  // Raised before the sheet opens, so that the flag covers the whole time until `onReturn` clears
  // it.
  profile.setFaceNGmailIsLive(true);
  config.engine.device().share({.message = config.class_.TRANSLATIONS->find(message),
                                .link = config.isIOS() ? config.settings.iosStorePage : "",
                                .image = config.engine.documents().path(document).value_or(""),
                                .service = config.isIOS() ? "" : "facebook",
                                .onClose = profile.bound(onReturn)});
}

}  // namespace

void shareFunc(Config& config, const std::string& document) {
  share(config, "Hey join me in the #1 drawing and guessing game! ", document, {});
}

void shareDrawing(Config& config, const std::string& document) {
  share(config, "Checkout my awesome drawing in Quibbel game! Join me now!", document, [&config] {
    config.dismissKeyboard();
    config.class_.NETWORKER->request(routes::shareGame, Json::object());
  });
}

}  // namespace quibbel
