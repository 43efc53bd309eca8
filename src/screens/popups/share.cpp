#include "screens/popups/share.h"

#include "core/config.h"
#include "core/settings.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace quibbel {

void shareFunc(Config& config) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  profile.setFaceNGmailIsLive(true);
  config.engine.device().share(
      {.message =
           config.class_.TRANSLATIONS->find("Hey join me in the #1 drawing and guessing game! "),
       .link = config.isIOS() ? config.settings.iosStorePage : "",
       .service = config.isIOS() ? "" : "facebook",
       .onClose = profile.bound([&profile] { profile.setFaceNGmailIsLive(false); })});
}

}  // namespace quibbel
