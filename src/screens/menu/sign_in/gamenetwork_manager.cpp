/*
 * Implements three back ends over one plug-in interface, and new_ picks among them. BackEnd holds
 * what they share: the leaderboard's name, score submission and the sign-in question with its
 * limits. Play games and the game centre gate their work on loggedIn_, which noteSignIn sets after
 * a successful sign-in, and can resume the player's action from the sign-in's callback. Amazon's
 * back end asks the plug-in whether it is connected instead.
 */
#include "screens/menu/sign_in/gamenetwork_manager.h"

#include <algorithm>
#include <array>

#include "core/settings.h"
#include "data/profile_manager.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"

namespace quibbel {
namespace {

constexpr double kRetryDelay = 1000;
constexpr double kSoon = 1;
constexpr double kScoreDelay = 100;
constexpr double kSecondsBetweenPrompts = 60;
constexpr int kMostRefusals = 5;
constexpr auto kPostedAchievementsKey = "achievement_post_log";
constexpr auto kAmazonLeaderboard = "trophies";

/// A general error, a communications failure, and a device that is offline.
constexpr std::array kGameCenterRetryCodes{1, 3, -1009};
constexpr int kGameCenterAttempts = 5;

// Expects a plug-in: the methods use plugin_ without a check, and new_ builds a back end only when
// there is one.
class BackEnd : public gamenetwork_manager {
 public:
  BackEnd(Config& config, gamenetworkParams params)
      : gamenetwork_manager(config), plugin_(std::move(params.plugin)) {}

 protected:
  /// Japanese and German players have leaderboards of their own.
  std::string trophyLeaderboard() const {
    // With "de" the id gets the suffix ".de", while with "en" it is used as it stands.
    const Settings& settings = config_.settings;
    const std::string& lang = globals().lang;
    return (config_.isIOS() ? settings.gameCenterLeaderboard : settings.playGamesLeaderboard) +
           (lang == "ja" || lang == "de" ? "." + lang : "");
  }

  // The callback runs after the service has answered and kScoreDelay has passed, whatever the
  // outcome, because the result is not looked at.
  void submit(const std::string& leaderboard, int score, const Callback& callback) {
    plugin_->submitScore(leaderboard, score, bound([this, callback] {
                           after(kScoreDelay, [callback] { callIfSet(callback); });
                         }));
  }

  // loggedIn_ opens the gated operations, while the flag in `state` lets later code sign in again
  // without a question. Nothing in the back ends clears either.
  void noteSignIn() { loggedIn_ = state.loggedInAtLeastOnce = true; }

  // The limits in mayAsk hold only for questions the player did not bring about. When they forbid
  // the question, nothing is shown and signIn does not run.
  void ask(const loginPromptParams& params, const std::string& question, const Callback& signIn) {
    if (!params.userInitiated && !mayAsk()) return;
    // Noted for the player's own requests too, so these also put off the next unprompted question.
    state.lastAsked = runtime_.epochSeconds();
    std::vector answers{translate("Sign-in"),
                        translate(params.userInitiated ? "Cancel" : "Not Now")};
    if (!params.userInitiated) answers.push_back(translate("Never Ask Again"));
    // The answer is the button's index, so this depends on the order above. Index 2 exists only
    // for an unprompted question, and "Cancel" on a requested one does not count as a refusal.
    const auto onAnswer = [this, signIn, counts = !params.userInitiated](int answer) {
      if (answer == 0) signIn();
      if (answer == 1 && counts) ++state.refusedToLogin;
      if (answer == 2) state.refusedToLoginForEternity = true;
    };
    config_.engine.device().showAlert(
        {.title = "Quibbel",
         .message = translate(params.text.empty() ? question : params.text),
         .buttons = std::move(answers),
         .onClose = bound(onAnswer)});
  }

  std::shared_ptr<GameServicePlugin> plugin_;

 private:
  bool mayAsk() const {
    // The limit itself still counts as lately: after a question at second 100, one at 160 is held
    // back and one at 161 may pass. An empty lastAsked means that nothing has been asked yet.
    const bool askedLately =
        state.lastAsked && runtime_.epochSeconds() - *state.lastAsked <= kSecondsBetweenPrompts;
    // Five refusals still allow a question, and the sixth ends them.
    return !askedLately && !state.refusedToLoginForEternity &&
           state.refusedToLogin <= kMostRefusals;
  }
};

class PlayGamesBackEnd final : public BackEnd {
 public:
  using BackEnd::BackEnd;

  // A failed start is tried again after kRetryDelay with no limit on attempts, and the callback
  // hears only of the start that succeeds. It gets the start's result, not that of the sign-in
  // begun here, which may still be under way.
  void initialize(const gamenetworkInitParams& params) override {
    plugin_->init(bound([this, params](const ServiceResult& result) {
      if (result.isError) {
        after(kRetryDelay, [this, params] { initialize(params); });
        return;
      }
      if (!loggedIn_ && params.initiatedFromLoginScreen) {
        signIn(true);
      } else if (!loggedIn_ && state.loggedInAtLeastOnce) {
        after(kSoon, [this] { signIn(false); });
      }
      callIfSet(params.callback, result);
    }));
  }

  void showLeaderboard() override {
    if (loggedIn_) return plugin_->showLeaderboard({});
    // This method runs again after the sign-in. It cannot loop, because noteSignIn has set
    // loggedIn_ by then, and a failed sign-in does not call back.
    signIn(true, bound(&PlayGamesBackEnd::showLeaderboard));
  }

  void setTrophyLeaderBoardHighScore(int trophy, const Callback& callback) override {
    // The trophy count is captured now, so a score sent after a sign-in is the one given to this
    // call.
    const auto send = [=, this] { submit(trophyLeaderboard(), trophy, callback); };
    loggedIn_ ? send() : showLoginPrompt({.callback = bound(send)});
  }

  void postAchievement(const std::string& id, const ServiceCallback& listener) override {
    if (!loggedIn_ || posted().contains(id)) return;
    plugin_->unlockAchievement(id, bound([this, id, listener](const ServiceResult& result) {
                                 notePosted(id);
                                 callIfSet(listener, result);
                               }));
  }

  // Unlike signIn, this reports failures to its caller as well.
  void justLogin(const ServiceCallback& callback) override {
    plugin_->login(true, bound([this, callback](const ServiceResult& result) {
                     if (!result.isError) noteSignIn();
                     after(kSoon, [callback, result] { callIfSet(callback, result); });
                   }));
  }

  void showLoginPrompt(const loginPromptParams& params) override {
    // Somebody who has signed in before is not asked again; the service is told that this login
    // was not the player's own request.
    if (state.loggedInAtLeastOnce) return signIn(false);
    ask(params, "Sign-in to know your Global Ranking?",
        bound([this, params] { signIn(true, params.callback); }));
  }

  void getAuth(const ServiceCallback& callback) override {
    if (loggedIn_) plugin_->getServerAuthCode(config_.settings.googleServerClientId, callback);
  }

 private:
  void signIn(bool userInitiated, const Callback& onSignedIn = {}) {
    plugin_->login(userInitiated, bound([this, onSignedIn](const ServiceResult& result) {
                     if (result.isError) return;
                     noteSignIn();
                     if (onSignedIn) after(kSoon, onSignedIn);
                   }));
  }

  Json posted() const { return config_.engine.preferences().get(kPostedAchievementsKey); }

  void notePosted(const std::string& id) {
    // The log is read afresh, so ids noted while this answer was pending are kept. The check is
    // needed because two posts of one id can both go out before either is answered.
    Json ids = posted();
    if (!ids.contains(id)) config_.engine.preferences().save(kPostedAchievementsKey, ids.push(id));
  }
};

class GameCenterBackEnd final : public BackEnd {
 public:
  using BackEnd::BackEnd;

  void initialize(const gamenetworkInitParams& params) override {
    // Before a first sign-in nothing is started and the callback does not run, as starting this
    // plug-in is itself the sign-in.
    if (state.loggedInAtLeastOnce) start(params.callback);
  }

  void showLeaderboard() override {
    if (loggedIn_) return plugin_->showLeaderboard({});
    // Marked as the player's request, so the limits on questions do not apply. After the sign-in
    // loggedIn_ is set, and the second pass opens the leaderboard.
    showLoginPrompt(
        {.callback = bound(&GameCenterBackEnd::showLeaderboard), .userInitiated = true});
  }

  void showAchievements() override {
    if (loggedIn_) return plugin_->showAchievements();
    showLoginPrompt({.callback = bound(&GameCenterBackEnd::showAchievements),
                     .text = "Sign-in to see your GameCenter Achievements?",
                     .userInitiated = true});
  }

  void setTrophyLeaderBoardHighScore(int /*trophy*/, const Callback& callback) override {
    const auto send = [=, this] {
      // The count is read when the score is sent, so trophies won while the question was open are
      // included.
      submit(trophyLeaderboard(), profile().getTrophyCount(), callback);
    };
    loggedIn_ ? send() : showLoginPrompt({.callback = bound(send)});
  }

  void postAchievement(const std::string& id, const ServiceCallback& listener) override {
    if (loggedIn_) plugin_->unlockAchievement(id, listener);
  }

  void showLoginPrompt(const loginPromptParams& params) override {
    const ServiceCallback onSignedIn = bound([params] { callIfSet(params.callback); });
    ask(params, "Sign-in into GameCenter to know your Global Ranking?",
        bound([this, onSignedIn] { start(onSignedIn); }));
  }

 private:
  // Makes up to five attempts, kRetryDelay apart, and only for the listed codes: code 3 on attempt
  // 4 leads to attempt 5, while code 2 ends it at once. The last failure is not reported.
  void start(const ServiceCallback& onSignedIn, int attempt = 1) {
    plugin_->init(bound([=, this](const ServiceResult& result) {
      if (!result.isError) {
        noteSignIn();
        runtime_.raise(GameCenterSignin);
        callIfSet(onSignedIn, result);
      } else if (attempt < kGameCenterAttempts &&
                 std::ranges::count(kGameCenterRetryCodes, result.errorCode) > 0) {
        after(kRetryDelay, [=, this] { start(onSignedIn, attempt + 1); });
      }
    }));
  }
};

// Never sets loggedIn_, so loggedIn() stays false here even while the service is connected.
class AmazonBackEnd final : public BackEnd {
 public:
  using BackEnd::BackEnd;

  void initialize(const gamenetworkInitParams& params) override { plugin_->init(params.callback); }

  void showLeaderboard() override {
    if (plugin_->isConnected()) plugin_->showLeaderboard(kAmazonLeaderboard);
  }

  void showAchievements() override {
    if (plugin_->isConnected()) plugin_->showAchievements();
  }

  void setTrophyLeaderBoardHighScore(int /*trophy*/, const Callback& callback) override {
    if (plugin_->isConnected()) submit(kAmazonLeaderboard, profile().getTrophyCount(), callback);
  }

  void postAchievement(const std::string& id, const ServiceCallback& listener) override {
    if (plugin_->isConnected()) plugin_->unlockAchievement(id, listener);
  }

  // Shows no question and signs nobody in: the callback simply runs shortly afterwards.
  void showLoginPrompt(const loginPromptParams& params) override {
    if (params.callback) after(kSoon, params.callback);
  }
};

}  // namespace

std::shared_ptr<gamenetwork_manager> gamenetwork_manager::new_(Config& config,
                                                               gamenetworkParams params) {
  // The base class has empty operations, so callers get a usable object and need no null check.
  if (!params.plugin) return std::make_shared<gamenetwork_manager>(config);
  if (params.service == GameService::gameCenter) {
    return std::make_shared<GameCenterBackEnd>(config, std::move(params));
  }
  if (params.service == GameService::amazon) {
    return std::make_shared<AmazonBackEnd>(config, std::move(params));
  }
  return std::make_shared<PlayGamesBackEnd>(config, std::move(params));
}

}  // namespace quibbel
