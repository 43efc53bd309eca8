// Sign-in plug-ins that note their calls and answer as a test has told them to.
#pragma once

#include <deque>

#include "engine/base/callback.h"
#include "screens/menu/sign_in/plugins.h"

namespace quibbel::test {

// `take` hands over the calls and leaves the list empty, so an assertion sees just what came since
// the last one.
struct CallLog {
  std::vector<std::string> take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

// Sign-in answers at once with `profile`, but a login, a request or a dialog is merely noted. The
// test ends it by passing an event to `answer`, and so decides when a reply comes, or that none
// does.
struct ScriptedNetwork : SocialNetworkPlugin, CallLog {
  std::optional<std::string> accessToken() const override { return token; }
  void showSignIn(const SocialProfileCallback& onResult) override { onResult(profile); }
  // A new listener replaces the old one. A test that wants to deliver a late reply has to copy the
  // listener beforehand.
  void setConnectListener(const SocialListener& given) override { listener = given; }
  void login(const std::vector<std::string>& asked) override {
    // Notes the first permission asked for, so a list that begins with "email" gives "login
    // email". An empty list makes `at` throw.
    calls.push_back("login " + asked.at(0));
  }
  void request(const std::vector<std::string>& args) override { calls.push_back(args.at(0)); }
  void showDialog(const std::string& action, const Json& /*options*/) override {
    calls.push_back(action);
  }

  void answer(const SocialEvent& event) const { callIfSet(listener, event); }

  std::optional<std::string> token;
  std::optional<SocialProfile> profile;
  SocialListener listener;
};

struct ScriptedNative : NativeSignInPlugin {
  void facebookSignIn(SocialProfileCallback onResult) override { onResult(profile); }
  // Does nothing: the test sends the Google codes itself, through the plug-in's signal.
  void startGoogleSignIn() override {}

  std::optional<SocialProfile> profile;
};

/// Each operation succeeds at once, unless an answer is waiting in `answers`.
struct ScriptedService : GameServicePlugin, GoogleSignInPlugin, CallLog {
  void init(ServiceCallback onResult) override { answer("init", onResult); }
  void login(bool userInitiated, ServiceCallback onResult) override {
    // Set before the answer is given, so the callback already finds the service connected.
    connected = true;
    answer(userInitiated ? "login" : "silent login", onResult);
  }
  void logout() override { connected = false; }
  bool isConnected() const override { return connected; }
  void getServerAuthCode(const std::string& /*serverId*/, ServiceCallback onResult) override {
    calls.emplace_back("code");
    // Takes `code` and not the queue, so the same result is repeated until the test changes it.
    onResult(code);
  }
  void submitScore(const std::string& /*board*/, int score, ServiceCallback onResult) override {
    answer("score " + std::to_string(score), onResult);
  }
  void showLeaderboard(const std::string& /*board*/) override { calls.emplace_back("leaderboard"); }
  void unlockAchievement(const std::string& id, ServiceCallback onResult) override {
    answer("unlock " + id, onResult);
  }
  void showAchievements() override { calls.emplace_back("achievements"); }

  // The Google sign-in's start has no callback, so it takes no answer from the queue, though it is
  // noted under the same name as the game service's.
  void init() override { calls.emplace_back("init"); }
  void signIn(const std::string& /*clientId*/, const std::string& /*scope*/,
              ServiceCallback onResult) override {
    answer("signIn", onResult);
  }
  void silentSignIn(const std::string& /*clientId*/, ServiceCallback onResult) override {
    answer("silentSignIn", onResult);
  }
  void signOut(ServiceCallback onResult) override { answer("signOut", onResult); }

  void answer(const std::string& call, const ServiceCallback& onResult) {
    calls.push_back(call);
    const ServiceResult result = answers.empty() ? ServiceResult() : answers.front();
    // The answer is removed before the callback runs, because a callback may try again at once and
    // must then get the next one. With one error queued, a first "init" fails and a second
    // succeeds.
    if (!answers.empty()) answers.pop_front();
    callIfSet(onResult, result);
  }

  bool connected = false;
  std::deque<ServiceResult> answers;
  ServiceResult code;
};

}  // namespace quibbel::test
