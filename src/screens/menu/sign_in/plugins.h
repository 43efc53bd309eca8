// The plug-ins of outside identity and game services. The desktop has none of them, so the wrappers
// in this folder are loaded without any and stay idle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/time/signal.h"

namespace quibbel {

struct ServiceResult {
  bool isError = false;
  int errorCode = 0;
  std::string errorMessage;
  std::string authCode;
};

using ServiceCallback = std::function<void(const ServiceResult&)>;

struct SocialProfile {
  bool isError = false;
  std::string errorText;
  std::string id;
  std::string firstName;
  std::string lastName;
  std::string userName;
  std::string token;
};

using SocialProfileCallback = std::function<void(const std::optional<SocialProfile>&)>;

struct SocialEvent {
  enum class Kind { loginDone, loginCancelled, loginFailed, request, dialog, other };

  Kind kind = Kind::other;
  bool isError = false;
  bool didComplete = true;
  /// A graph request's answer, as JSON text.
  std::string response;
};

using SocialListener = std::function<void(const SocialEvent&)>;

/// The social network. As it stands it offers nothing, which is what the simulator has.
class SocialNetworkPlugin {
 public:
  virtual ~SocialNetworkPlugin() = default;

  virtual void init() {}
  /// Nothing unless the plug-in is active and somebody is logged in.
  virtual std::optional<std::string> accessToken() const { return std::nullopt; }
  virtual void showSignIn(const SocialProfileCallback& onResult) { onResult(std::nullopt); }

  /// The listener hears how the three operations below end.
  virtual void setConnectListener(const SocialListener& /*listener*/) {}
  virtual void login(const std::vector<std::string>& /*permissions*/) {}
  virtual void request(const std::vector<std::string>& /*args*/) {}
  virtual void showDialog(const std::string& /*action*/, const Json& /*options*/) {}
};

/// The app's own native code on iOS.
class NativeSignInPlugin {
 public:
  virtual ~NativeSignInPlugin() = default;

  virtual void facebookSignIn(SocialProfileCallback onResult) = 0;
  /// Answers through `getSIgnInData`.
  virtual void startGoogleSignIn() = 0;

  /// Carries the authorisation code, which is empty after a failure.
  Signal<const std::string&> getSIgnInData;
};

class GoogleSignInPlugin {
 public:
  virtual ~GoogleSignInPlugin() = default;

  virtual void init() = 0;
  virtual void signIn(const std::string& clientId, const std::string& scope,
                      ServiceCallback onResult) = 0;
  virtual void silentSignIn(const std::string& clientId, ServiceCallback onResult) = 0;
  virtual void signOut(ServiceCallback onResult) = 0;
};

/// A platform's game service: play games, the game centre or Amazon's. Callbacks may be empty.
class GameServicePlugin {
 public:
  virtual ~GameServicePlugin() = default;

  virtual void init(ServiceCallback onResult) = 0;
  virtual void login(bool userInitiated, ServiceCallback onResult) = 0;
  virtual void logout() = 0;
  virtual bool isConnected() const = 0;
  virtual void getServerAuthCode(const std::string& serverId, ServiceCallback onResult) = 0;

  virtual void submitScore(const std::string& leaderboard, int score, ServiceCallback onResult) = 0;
  /// Shows the scores of all time; without an id, the list of leaderboards.
  virtual void showLeaderboard(const std::string& leaderboard) = 0;
  /// Completes the achievement, with the service's own banner.
  virtual void unlockAchievement(const std::string& id, ServiceCallback onResult) = 0;
  virtual void showAchievements() = 0;
};

}  // namespace quibbel
