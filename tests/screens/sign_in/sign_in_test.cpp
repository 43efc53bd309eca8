/*
 * Drives the sign-in managers with scripted plug-ins and checks which calls reach a plug-in and
 * which callbacks run. A test starts a player on a platform, hands a scripted plug-in to the
 * manager it is about, and sets the answers before it makes the calls. Callbacks leave their names
 * in `heard`, plug-ins note their calls in their own logs, and `sent` keeps what an intercepted
 * route received. Exact lists are compared, so a callback that runs twice or a call that should
 * not happen fails the test as well.
 */
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "screens/menu/sign_in/auth_handler.h"
#include "screens/menu/sign_in/facebook_manager.h"
#include "screens/menu/sign_in/gamenetwork_manager.h"
#include "screens/menu/sign_in/google_managers.h"
#include "server/core/context.h"
#include "tests/screens/sign_in/scripted_plugins.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = SocialEvent::Kind;

class SignIn : public Journey {
 protected:
  Config& start(Platform platform = Platform::android) {
    // A further call adds another player and moves the pointer to it. Nothing may use `player`
    // before the first call.
    player = &world.addPlayer({.platform = platform});
    return player->config();
  }

  facebookManager& startWithNetwork() {
    Config& config = start();
    // Puts a manager that talks to the scripted network in place of the player's own, so code that
    // looks it up through the services gets this one too.
    config.class_.FACEBOOK_MANAGER.set(std::make_shared<facebookManager>(config, network));
    return *config.class_.FACEBOOK_MANAGER;
  }

  /// A callback of any kind that leaves its name in `heard`.
  auto note(const std::string& name) {
    return [this, name](const auto&...) { heard.calls.push_back(name); };
  }

  /// Answers a route that the local server does not offer, and keeps what it is sent.
  void serve(const std::string& route, const Json& reply) {
    // The server's handler is not called. The reply is copied into the lambda, which outlives this
    // function, and `sent` holds the newest body alone.
    world.server().context().routes.intercept(route, [this, reply](const auto& request, auto&&) {
      sent = request.body;
      return std::optional(reply);
    });
  }

  void answerPrompt(int button) {
    ASSERT_EQ(player->device().alerts.size(), 1U);
    // The list is emptied before the button is reported, so an alert raised by `onClose` is kept
    // for the next call. The check above has to come first, since `front` needs an element.
    std::exchange(player->device().alerts, {}).front().onClose(button);
    world.advance(300);
  }

  Player* player = nullptr;
  CallLog heard;
  Json sent;
  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  std::shared_ptr<ScriptedNative> native = std::make_shared<ScriptedNative>();
  std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
};

TEST_F(SignIn, WithoutPlugInsEverythingFailsOrStaysSilent) {
  // Lists the failures that are heard on each platform, in the order of the calls below. Names
  // that are missing here, such as "unknown", "reply" or "code", belong to calls that must stay
  // silent.
  const std::pair<Platform, std::vector<std::string>> cases[] = {
      {Platform::ios, {"centre", "facebook", "google", "request"}},
      {Platform::amazon, {"facebook", "request"}},
  };
  for (const auto& [platform, failures] : cases) {
    Services& services = start(platform).class_;
    AuthHandler& auth = *services.AUTH_HANDLER;
    auth.gameCenter(note("success"), note("centre"));
    auth.facebook(note("success"), note("facebook"));
    auth.google(note("success"), note("google"));
    auth.check(auth.getHandler(3), note("success"), note("unknown"));
    auth.continueLogin(true, note("reply"));
    services.FACEBOOK_MANAGER->request({.args = {"me"}, .errorback = note("request")});
    services.GOOGLE_MANAGER->getAuthCode("id", note("success"), note("code"));
    services.GOOGLE_MANAGER_IOS->init(note("success"), note("ios"));
    gamenetwork_manager::new_(player->config())->justLogin(note("games"));
    // Gives a late callback the time to show up before the log is read.
    world.advance(3000);
    EXPECT_EQ(heard.take(), failures);
  }
}

TEST_F(SignIn, ASignUpSendsThePendingSignInOnce) {
  startWithNetwork();
  serve(AuthHandler::kAuthRoute, Json::object());
  network->token = "T";
  network->profile = {.id = "77", .lastName = "Lee"};
  AuthHandler& auth = *player->config().class_.AUTH_HANDLER;
  // The profile has no first name, so the last name alone becomes the suggested user name. The
  // sign-up below sends the chosen name in its place.
  auth.facebook([](const Json& result) { EXPECT_EQ(result["username"], Json("Lee")); }, note("no"));
  // The first round uses up the pending sign-in. The second finds none, so "reply" is heard once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    auth.continueSignup("Chosen", note("reply"));
    world.advance(500);
  }
  EXPECT_THAT(heard.take(), ElementsAre("reply"));
  // Taken out so that the rest of the body can be compared exactly.
  sent.erase("vcode");
  EXPECT_EQ(sent, Json::object({{"sid", "77"},
                                {"username", "Chosen"},
                                {"fbToken", "T"},
                                {"loginType", "f"},
                                {"p", "1"}}));
}

TEST_F(SignIn, OnIosOnlyTheLastLoginListensAndAFailureEndsItsCallbacks) {
  Config& config = start(Platform::ios);
  serve(AuthHandler::kAuthRoute, Json::object());
  AuthHandler& auth = *config.class_.AUTH_HANDLER;
  FacebookHandler facebook(config, native);
  native->profile = {.errorText = "denied"};
  auth.check(&facebook, note("facebook"), note("denied"));

  GoogleHandler google(config, native);
  auth.check(&google, note("first"), note("first failed"));
  auth.check(&google, note("second"), note("second failed"));
  // "A" reaches the second login alone, as it has replaced the first. The empty code fails that
  // login and ends its callbacks, so the other empty code and "B" are not heard.
  for (const char* code : {"A", "", "", "B"}) native->getSIgnInData.emit(code);
  EXPECT_THAT(heard.take(), ElementsAre("denied", "second", "second failed"));
  auth.continueLogin(true, {});
  world.advance(500);
  // "B" came when no callback was left, yet it is the code that is sent.
  EXPECT_EQ(sent["gToken"], Json("B"));
  EXPECT_TRUE(sent["replace"].isTrue());
}

TEST_F(SignIn, RequestsRunInTurnAndNoneIsLost) {
  facebookManager& manager = startWithNetwork();
  network->token = "T";
  manager.login({.errorback = note("cancelled")});
  manager.request({.args = {"slow"}, .errorback = note("timed out")});
  manager.showDialog({.action = "feed", .callback = note("shown")});
  // The request and the dialog wait for the login to end, so they have not reached the plug-in
  // yet.
  EXPECT_THAT(network->take(), ElementsAre("login email"));

  network->answer({.kind = Kind::loginCancelled});
  // Keeps the listener that was there for the "slow" request, so that its reply can be delivered
  // after the request has timed out.
  const SocialListener late = network->listener;
  world.advance(5100);
  // Must be ignored. If it counted as the answer to the dialog, "shown" would be heard too early.
  late({.kind = Kind::request});
  EXPECT_THAT(heard.take(), ElementsAre("cancelled", "timed out"));
  network->answer({.kind = Kind::dialog});
  EXPECT_THAT(heard.take(), ElementsAre("shown"));
  EXPECT_THAT(network->take(), ElementsAre("slow", "feed"));
}

TEST_F(SignIn, FriendsAreGatheredOverPagesAndMerged) {
  facebookManager& manager = startWithNetwork();
  // One friend is already stored and one was removed. The server's answer names both again along
  // with Bob, so the merged list must hold Ann once and leave Eve out.
  player->engine().preferences().save("facebookFriends", Json::array({"Ann"}));
  player->engine().preferences().save("removedFacebookFriends", Json::array({"Eve"}));
  serve("connector.dataBaseHandler.getUsernames",
        Json::object({{"response", R"({"response":["Bob","Ann","Eve"]})"}}));
  world.files["/2"] = {.body = R"({"data":[{"id":"b"}],"paging":{"next":"http://127.0.0.1/3"}})"};
  // The last page points back to the one before it. The gathering has to end all the same, with
  // each id sent once.
  world.files["/3"] = {.body = R"({"data":[],"paging":{"next":"http://127.0.0.1/2"}})"};

  // Asked for before anyone is logged in: the manager logs in first and sends "me/friends" once
  // that is done.
  player->config().class_.FACEBOOK_HANDLER->getAndAddFacebookFriendsList(note("stored"));
  network->token = "T";
  network->answer({.kind = Kind::loginDone});
  world.advance(100);
  network->answer({.kind = Kind::request,
                   .response = R"({"data":[{"id":"a"}],"paging":{"next":"http://127.0.0.1/2"}})"});
  world.advance(1000);
  EXPECT_THAT(network->take(), ElementsAre("login email", "me/friends"));
  EXPECT_EQ(sent["json"]["json"], Json(R"(["a","b"])"));
  EXPECT_THAT(manager.getAllfriends(), ElementsAre("Ann", "Bob"));
  EXPECT_THAT(heard.take(), ElementsAre("stored"));
}

TEST_F(SignIn, PlayGamesReconnectsOnlyThreeTimesInARun) {
  service->answers = {{.isError = true}};
  GoogleManager manager(start(), service);
  manager.login(true, note("login"));
  // The single queued error fails the first start, and a second attempt follows at once.
  EXPECT_THAT(service->take(), ElementsAre("init", "init"));

  service->code = {.isError = true, .errorMessage = "STATUS_CLIENT_RECONNECT_REQUIRED"};
  manager.getAuthCode("id", note("code"), note("refused"));
  world.advance(20'000);
  // The first attempt and three reconnects. Other calls may be noted in between, so only these are
  // counted.
  EXPECT_EQ(std::ranges::count(service->take(), "code"), 4);
  // The three reconnects are used up for this manager, not just for the call before, so this one
  // is refused soon. A good code still gets through afterwards.
  manager.getAuthCode("id", note("code"), note("refused"));
  world.advance(2100);
  service->code = {.authCode = "C"};
  manager.getAuthCode("id", note("code"), note("refused"));
  world.advance(2100);
  EXPECT_THAT(heard.take(), ElementsAre("refused", "refused", "code"));
}

TEST_F(SignIn, GoogleSignInIsLeftOutOfTheChineseIosEdition) {
  Config& config = start(Platform::ios);
  GoogleManageriOS manager(config, service);
  // One manager serves both languages, so the language has to be looked at on each call. For "zh"
  // neither the start nor the sign-out reaches the plug-in.
  for (const char* lang : {"zh", "en"}) {
    config.globals.lang = lang;
    manager.init(note(lang), note("failed"));
    manager.signOut();
  }
  EXPECT_THAT(service->take(), ElementsAre("init", "signIn", "signOut"));
  EXPECT_THAT(heard.take(), ElementsAre("en"));
}

TEST_F(SignIn, AScoreAsksForTheSignInSparinglyAndAchievementsArePostedOnce) {
  const auto games = gamenetwork_manager::new_(start(), {.plugin = service});
  service->answers = {{.isError = true}};
  games->initialize({.callback = note("started")});
  world.advance(1100);
  games->setTrophyLeaderBoardHighScore(5, note("sent"));
  // Button 1 declines: no login is noted, and the score of 5 is not sent.
  answerPrompt(1);
  // So soon after the refusal the player is not asked again, and this score is dropped as well.
  games->setTrophyLeaderBoardHighScore(6, note("sent"));
  EXPECT_THAT(player->device().alerts, IsEmpty());
  world.advance(61'000);
  games->setTrophyLeaderBoardHighScore(7, note("sent"));
  // After the pause the question comes back. Button 0 agrees, so the login comes first and the
  // score of 7 follows it.
  answerPrompt(0);
  games->postAchievement("first", {});
  // The same achievement again, which must not be unlocked a second time.
  games->postAchievement("first", {});
  EXPECT_THAT(service->take(), ElementsAre("init", "init", "login", "score 7", "unlock first"));
  EXPECT_THAT(heard.take(), ElementsAre("started", "sent"));
}

TEST_F(SignIn, TheGameCentreGivesUpAfterFiveAttemptsAndAmazonWaitsUntilReady) {
  Config& config = start();
  // The back ends share one service, so its log has to be emptied before the next one is looked
  // at.
  const auto backEnd = [&](GameService kind) {
    return gamenetwork_manager::new_(config, {kind, service});
  };
  const auto centre = backEnd(GameService::gameCenter);
  centre->GameCenterSignin.listen(note("signed in"));
  centre->initialize({});
  centre->showLoginPrompt({});
  answerPrompt(2);
  // As many errors as there are attempts. A sixth attempt would find the queue empty, succeed and
  // show up in the log.
  service->answers.assign(5, {.isError = true, .errorCode = -1009});
  centre->showAchievements();
  answerPrompt(0);
  world.advance(10'000);
  // All five are the failed attempts, so neither the start nor the prompt closed with button 2 had
  // called the service.
  EXPECT_EQ(service->take(), std::vector<std::string>(5, "init"));
  centre->showAchievements();
  answerPrompt(0);
  EXPECT_THAT(service->take(), ElementsAre("init", "achievements"));
  EXPECT_THAT(heard.take(), ElementsAre("signed in"));

  const auto amazon = backEnd(GameService::amazon);
  for (const bool ready : {false, true}) {
    // Set by hand, as nothing logs in here. The score given while the service is not connected is
    // neither sent nor kept for later.
    service->connected = ready;
    amazon->setTrophyLeaderBoardHighScore(99, {});
  }
  EXPECT_THAT(service->take(), ElementsAre("score 0"));
}

}  // namespace
}  // namespace quibbel::test
