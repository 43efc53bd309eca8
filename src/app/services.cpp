/*
 * Fills the configuration's registries of libraries and services, one entry at a time. A loader
 * builds each object with the configuration as first argument, stores it in its entry and answers
 * whether that entry is filled, so a constructor that throws a standard exception costs its own
 * entry alone. Both kinds of load report through the logger, whose entry must therefore be filled
 * beforehand.
 */
#include "app/services.h"

#include <fmt/format.h>

#include <exception>

#include "app/host.h"
#include "app/reconnection_class.h"
#include "app/system_event_handler.h"
#include "core/audio_manager.h"
#include "core/config.h"
#include "core/firebase.h"
#include "core/logger.h"
#include "core/translations.h"
#include "core/tutti.h"
#include "data/db_dealer.h"
#include "data/fetch_profile_pic.h"
#include "data/profile_manager.h"
#include "data/remote_config.h"
#include "data/unlock_manager.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "net/networker.h"
#include "screens/game/game_class.h"
#include "screens/menu/sign_in/auth_handler.h"
#include "screens/menu/sign_in/facebook_manager.h"
#include "screens/menu/sign_in/game_center.h"
#include "screens/menu/sign_in/google_managers.h"
#include "screens/rewards/ad_manager.h"
#include "screens/social/voice/webrtc.h"
#include "ui/texture_manager.h"

namespace quibbel {
namespace {

/// Makes each entry's service from the configuration and any further arguments, under a guard.
class Loader {
 public:
  Loader(Config& config, const char* kind) : config_(config), kind_(kind) {}

  template <class Service, class... Arguments>
  bool operator()(Entry<Service>& entry, Arguments&&... arguments) const {
    try {
      // Construction comes before the call of `set`, so when the constructor throws, the entry is
      // left as it was.
      entry.set(std::make_shared<Service>(config_, std::forward<Arguments>(arguments)...));
    } catch (const std::exception& error) {
      config_.libs.LOGGER->echo(fmt::format("WARNING : {} could not be loaded : {} {}", kind_,
                                            entry.key(), error.what()));
    }
    return static_cast<bool>(entry);
  }

 private:
  Config& config_;
  const char* kind_;
};

template <class Library>
void loadLibrary(Config& config, Entry<Library>& entry, std::string_view name) {
  if (Loader(config, "Lib")(entry)) config.libs.LOGGER->echo(fmt::format("Loaded lib : {}", name));
}

}  // namespace

void loadLibraries(Config& config) {
  loadLibrary(config, config.libs.TEXTURE_MANAGER, "textureManager");
  loadLibrary(config, config.libs.AUDIO_MANAGER, "AudioManager");
}

// The order is that of `Services`.
void loadServices(Config& config) {
  const Loader load(config, "Class");
  Services& services = config.class_;
  // One host serves the message boxes and four of the services. It is passed as an lvalue, so
  // forwarding does not move it away from the later loads.
  const auto host = std::make_shared<Host>(config);
  installMessageBoxes(config, host);
  load(services.PROFILE_MANAGER);
  load(services.APP_TUTTI);
  // Asked anew at each call, so the answer follows the game that exists then, not the state at
  // loading.
  load(services.AD_MANAGER, [&config] { return gameClass::getInstance(config) != nullptr; });
  load(services.TRANSLATIONS, config.engine.assets().path(""));
  // The load stands first in the condition: the other way round, missing translations would keep
  // the database from being loaded at all.
  if (load(services.DATABASE_HANDLER, host) && services.TRANSLATIONS) {
    dbDealer& database = *services.DATABASE_HANDLER;
    database.listen(services.TRANSLATIONS->langSelected,
                    [&database](const std::string& code) { database.updateLang(code); });
  }
  load(services.PROFILEPIC_DEALER, host);
  load(services.NETWORKER, host);
  load(services.FIREBASE_ANALYTICS);
  // The event handler's entry is filled further down and is looked up only when the callback runs,
  // which must not be before that.
  load(services.FACEBOOK_MANAGER, nullptr,
       [&services] { services.SYSTEM_EVENT_HANDLER->canReload(true); });
  load(services.GOOGLE_MANAGER);
  load(services.FACEBOOK_HANDLER);
  load(services.GOOGLE_HANDLER);
  load(services.GAME_CENTER);
  load(services.GOOGLE_MANAGER_IOS);
  load(services.REMOTE_CONFIG);
  load(services.AUTH_HANDLER);
  load(services.SYSTEM_EVENT_HANDLER);
  load(services.UNLOCK_MANAGER, host);
  load(services.RECONNECTION);
  load(services.WEBRTC);
}

}  // namespace quibbel
