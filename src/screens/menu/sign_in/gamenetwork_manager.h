// The wrapper of a platform's game service: the trophy leaderboard, achievements and the service's
// own sign-in. Nothing loads it. What a back end does not offer does nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"
#include "screens/menu/sign_in/plugins.h"

namespace quibbel {

enum class GameService { playGames, gameCenter, amazon };

struct gamenetworkParams {
  GameService service = GameService::playGames;
  std::shared_ptr<GameServicePlugin> plugin;
};

struct gamenetworkInitParams {
  bool initiatedFromLoginScreen = false;
  ServiceCallback callback;
};

struct loginPromptParams {
  /// Runs after a sign-in.
  Callback callback;
  /// In English; the back end's own question when empty.
  std::string text;
  /// The player has asked for something that needs the sign-in, so earlier refusals do not count.
  bool userInitiated = false;
};

class gamenetwork_manager : public Component {
 public:
  struct SignInState {
    bool loggedInAtLeastOnce = false;
    int refusedToLogin = 0;
    bool refusedToLoginForEternity = false;
    /// Seconds since the epoch.
    std::optional<double> lastAsked;
  };

  static std::shared_ptr<gamenetwork_manager> new_(Config& config, gamenetworkParams params = {});

  explicit gamenetwork_manager(Config& config) : Component(config) {}

  virtual void initialize(const gamenetworkInitParams& /*params*/) {}
  virtual void showLeaderboard() {}
  virtual void showAchievements() {}
  /// The game centre and Amazon's service are given the profile's count instead of `trophy`.
  virtual void setTrophyLeaderBoardHighScore(int /*trophy*/, const Callback& /*callback*/) {}
  virtual void postAchievement(const std::string& /*id*/, const ServiceCallback& /*listener*/) {}
  virtual void justLogin(const ServiceCallback& /*callback*/) {}
  virtual void showLoginPrompt(const loginPromptParams& /*params*/) {}
  virtual void getAuth(const ServiceCallback& /*callback*/) {}

  bool loggedIn() const { return loggedIn_; }

  /// Lasts for the run.
  SignInState state;
  Signal<> GameCenterSignin;

 protected:
  bool loggedIn_ = false;
};

}  // namespace quibbel
