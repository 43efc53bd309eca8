// The libraries and services of a client, in the order in which they are loaded. They are only
// declared here: src/app/ builds them.
#pragma once

#include <memory>

namespace quibbel {

class AdManager;
class AudioManager;
class AuthHandler;
class dbDealer;
class FacebookHandler;
class facebookManager;
class fetchProfilePic;
class Firebase;
class GameCenter;
class GoogleHandler;
class GoogleManager;
class GoogleManageriOS;
class Logger;
class Networker;
class ProfileManager;
class ReconnectionClass;
class RemoteConfig;
class SystemEventHandler;
class textureManager;
class translations;
class Tutti;
class unlockManager;
class Webrtc;

[[noreturn]] void throwNotLoaded(const char* key);

/// One place in a registry. It stays empty when its service fails to load, and using it then is an
/// error that reaches the global error handler.
template <class Service>
class Entry {
 public:
  Entry(const char* key) : key_(key) {}

  const char* key() const { return key_; }
  void set(std::shared_ptr<Service> service) { service_ = std::move(service); }

  explicit operator bool() const { return service_ != nullptr; }
  Service& operator*() const { return *operator->(); }
  Service* operator->() const {
    if (!service_) throwNotLoaded(key_);
    return service_.get();
  }

 private:
  const char* key_;
  std::shared_ptr<Service> service_;
};

struct Libraries {
  Entry<Logger> LOGGER = "LOGGER";
  Entry<textureManager> TEXTURE_MANAGER = "TEXTURE_MANAGER";
  Entry<AudioManager> AUDIO_MANAGER = "AUDIO_MANAGER";
};

/// While it loads, a service may use only those above it.
struct Services {
  Entry<ProfileManager> PROFILE_MANAGER = "PROFILE_MANAGER";
  Entry<Tutti> APP_TUTTI = "APP_TUTTI";
  Entry<AdManager> AD_MANAGER = "AD_MANAGER";
  Entry<translations> TRANSLATIONS = "TRANSLATIONS";
  Entry<dbDealer> DATABASE_HANDLER = "DATABASE_HANDLER";
  Entry<fetchProfilePic> PROFILEPIC_DEALER = "PROFILEPIC_DEALER";
  Entry<Networker> NETWORKER = "NETWORKER";
  Entry<Firebase> FIREBASE_ANALYTICS = "FIREBASE_ANALYTICS";
  Entry<facebookManager> FACEBOOK_MANAGER = "FACEBOOK_MANAGER";
  Entry<GoogleManager> GOOGLE_MANAGER = "GOOGLE_MANAGER";
  Entry<FacebookHandler> FACEBOOK_HANDLER = "FACEBOOK_HANDLER";
  Entry<GoogleHandler> GOOGLE_HANDLER = "GOOGLE_HANDLER";
  Entry<GameCenter> GAME_CENTER = "GAME_CENTER";
  Entry<GoogleManageriOS> GOOGLE_MANAGER_IOS = "GOOGLE_MANAGER_IOS";
  Entry<RemoteConfig> REMOTE_CONFIG = "REMOTE_CONFIG";
  Entry<AuthHandler> AUTH_HANDLER = "AUTH_HANDLER";
  Entry<SystemEventHandler> SYSTEM_EVENT_HANDLER = "SYSTEM_EVENT_HANDLER";
  Entry<unlockManager> UNLOCK_MANAGER = "UNLOCK_MANAGER";
  Entry<ReconnectionClass> RECONNECTION = "RECONNECTION";
  Entry<Webrtc> WEBRTC = "WEBRTC";
};

}  // namespace quibbel
