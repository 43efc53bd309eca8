/*
 * Plays whole sessions around the main menu, in simulated time and against a test server, and
 * covers sound, pop-ups, pushes, lost connections, reloads and what a quit saves. A test takes a
 * player from the world, acts through taps, the networker or the push router, lets time advance
 * where needed, and reads the outcome from the screen, the profile, the recording devices, the
 * disk or the server. Tests that need a backlog of unhandled lines combine sendLines with a
 * CountingClock. That clock is local to the test, so the runtime gets the world's clock back
 * before the test ends.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/loading_scene.h"
#include "app/pushes/push_router.h"
#include "data/profile_manager.h"
#include "engine/audio/recording_audio.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/time/clock.h"
#include "engine/time/runtime.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/canvas/draw_table.h"
#include "screens/game/game_class.h"
#include "screens/game_scene_params.h"
#include "screens/popups/popupui_class.h"
#include "screens/scenes.h"
#include "screens/social/party/party_cards.h"
#include "server/core/account.h"
#include "server/core/context.h"
#include "tests/journeys/allocations.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

constexpr auto kQuitQuestion = "Are you sure you want to quit the game?";

/// Times work by how much of it is done, as each look at the clock costs a tenth of a millisecond:
/// the network, which looks once for each package, runs out of a frame's share after a hundred, on
/// a fast machine as on a busy one.
class CountingClock final : public Clock {
 public:
  // The first look reads 0, the second 0.1 and the 101st 10 milliseconds. The counter is mutable
  // because the interface makes reading a clock const.
  double milliseconds() const override { return static_cast<double>(looks_++) / 10; }
  // Goes through milliseconds(), so asking for the epoch costs a look as well.
  double epochSeconds() const override { return milliseconds() / 1000; }

 private:
  mutable long looks_ = 0;
};

class MainMenuJourney : public Journey {
 protected:
  // Dereferences without a check, so the player's config must already hold a networker.
  static Networker& networkerOf(Player& player) { return *player.config().class_.NETWORKER; }

  // The zero leaves no time for waiting: the question has to be up as soon as the key is pressed.
  static void askToQuit(Player& player) {
    player.pressBack();
    player.waitFor(kQuitQuestion, 0);
  }
};

TEST_F(MainMenuJourney, TheSoundButtonTakesTheMusicAwayAndBringsItBack) {
  Player& player = world.addPlayer();
  // Asks the player for its audio on each call, so the answer stays right after a restart. An
  // empty name means that no music is on the channel.
  const auto music = [&] { return player.audio().channels[1].file; };
  EXPECT_EQ(music(), "data/audio/general/game_music.mp3");
  player.tap("soundon");
  EXPECT_EQ(music(), "");
  player.tap("soundoff");
  EXPECT_EQ(music(), "data/audio/general/game_music.mp3");

  // Nor does a start without sound keep the music away once it is switched on.
  player.tap("soundon");
  // The restart happens while the sound is off, so the music's first chance to play in this run is
  // the tap on "soundoff".
  player.restart();
  EXPECT_EQ(music(), "");
  player.tap("soundoff");
  EXPECT_EQ(music(), "data/audio/general/game_music.mp3");
}

TEST_F(MainMenuJourney, TheBackKeyAsksBeforeQuitting) {
  Player& player = world.addPlayer();
  askToQuit(player);
  // A second press while the question is open must not stack another one, since a single NO has to
  // bring the menu back.
  player.pressBack();
  player.tap("NO");
  EXPECT_TRUE(player.sees("Play"));

  askToQuit(player);
  // The question goes away without an answer here. The back key must be able to ask again
  // afterwards, and the loss of the window must not count as a yes.
  popupuiClass::destroyCurrent(player.config());
  askToQuit(player);
  EXPECT_FALSE(player.device().exited);
  player.tap("YES");
  EXPECT_TRUE(player.device().exited);
}

TEST_F(MainMenuJourney, ADoublePressOnOkayActsOnce) {
  Player& player = world.addPlayer();
  int runs = 0;
  // With closes set to false the button stays on the screen after the first tap, so the second tap
  // has something to hit and the count tells whether it acted.
  popupuiClass::replace(player.config())->okpopup({.okFun = [&] { ++runs; }, .closes = false});
  player.tap("Okay");
  player.tap("Okay");
  world.advance(500);
  EXPECT_EQ(runs, 1);
}

TEST_F(MainMenuJourney, AnEmptyHeadlineKeepsTheBodyWhereAHeadlineWouldPutIt) {
  Player& player = world.addPlayer();
  // Measures the height of the body's centre, then destroys the pop-up so that the next
  // measurement finds just its own text.
  const auto bodyY = [&](std::optional<std::string> headline) {
    popupuiClass::replace(player.config())
        ->okpopup({.headLinetext = headline, .text = "Connected"});
    const double y = player.waitFor("Connected").bounds().centre().y;
    popupuiClass::destroyCurrent(player.config());
    return y;
  };
  const double underHeadline = bodyY("Warning!");
  // An empty headline still takes up its line, while no headline at all moves the body to a
  // smaller y.
  EXPECT_EQ(bodyY(""), underHeadline);
  EXPECT_LT(bodyY(std::nullopt), underHeadline);
}

TEST_F(MainMenuJourney, APopUpDrawnIntoAnotherGoesWithItWhileAFreshOneStaysApart) {
  Player& player = world.addPlayer();
  Config& config = player.config();
  showMessage(config, "Reconnecting...");
  // currentOrNew draws the question into the window that the message opened, so one NO closes both
  // and leaves no current pop-up.
  popupuiClass::currentOrNew(config)->QuitPopUP({});
  player.tap("NO");
  EXPECT_FALSE(player.sees("Okay"));
  EXPECT_FALSE(popupuiClass::getInstance(config));

  // Two calls of new_ give two separate windows, and the later one becomes the current instance.
  const auto older = popupuiClass::new_(config);
  older->okpopup({.text = "Reconnecting..."});
  const auto newer = popupuiClass::new_(config);
  newer->QuitPopUP({});
  EXPECT_EQ(popupuiClass::getInstance(config), newer);
  // Destroying the older window also clears the current instance, although that was the newer one.
  // The newer window stays on the screen and its NO still works.
  older->destroy();
  EXPECT_FALSE(popupuiClass::getInstance(config));
  EXPECT_TRUE(player.sees(kQuitQuestion));
  player.tap("NO");
  EXPECT_FALSE(player.sees(kQuitQuestion));
  EXPECT_FALSE(player.sees("Reconnecting..."));
}

TEST_F(MainMenuJourney, TheExtraHeartsAreShownOnceToAnAccountThatIsNotNew) {
  Player& player = world.addPlayer({.name = "Leo"});
  EXPECT_FALSE(player.sees("additionalhearts"));
  // Clearing the flag puts the profile in the state of an account that has not been shown the
  // hearts, so the next start shows them. Closing the window must last, as the second restart
  // checks.
  player.profile().setExtraHearts(false);
  player.restart();
  player.waitFor("additionalhearts");
  EXPECT_TRUE(player.sees("200"));
  player.tap("okayup");
  EXPECT_FALSE(player.sees("additionalhearts"));
  player.restart();
  // Gives a window that comes late time to appear before its absence is checked.
  world.advance(1000);
  EXPECT_FALSE(player.sees("additionalhearts"));
  EXPECT_TRUE(player.sees("Play"));
}

TEST_F(MainMenuJourney, AWarningMustBeReadAndIsThenCleared) {
  Player& player =
      world.addPlayer({.name = "Leo", .account = [](auto& a) { a.shouldWarn = true; }});
  EXPECT_TRUE(player.sees("Warning!"));
  // The warning is up before its button is. The tap below can succeed only once "Okay" has
  // appeared.
  EXPECT_FALSE(player.sees("Okay"));
  player.tap("Okay");
  player.waitFor("Play");
  // Read from the server's account: the acknowledgement has to arrive there, or the next start
  // would warn again.
  EXPECT_FALSE(player.account().shouldWarn);
}

TEST_F(MainMenuJourney, NothingButTheAppsEndTakesABanAway) {
  Player& player = world.addPlayer({.name = "Max", .account = [](auto& a) { a.banned = true; }});
  // A question answered with NO, a declined invitation drawn into the current pop-up and a lost
  // connection each end in closing or replacing a window, and none of them may carry the ban
  // notice off with it.
  askToQuit(player);
  player.tap("NO");
  partyInvite(*popupuiClass::currentOrNew(player.config()), {.fromUserName = "Max"});
  player.tap("Decline");
  player.network().cut();
  world.advance(3000);
  EXPECT_TRUE(player.sees("For further details contact customer support"));
  // The support button is the way out: it writes the mail and the app then exits.
  player.tap("supportup");
  player.waitUntil("the exit", [&] { return player.device().exited; });
  EXPECT_EQ(player.device().mails.at(0).subject, "Quibbel Support");
}

TEST_F(MainMenuJourney, ComesBackAfterTheServerHasRestarted) {
  Player& player = world.addPlayer();
  const std::string uid = player.uid();
  world.stopServer();
  // Long enough for the client to notice the loss and leave the menu. It then has to come back by
  // itself, with the same account and without a restart.
  world.advance(45'000);
  EXPECT_FALSE(player.sees("Play"));
  world.startServer();
  player.waitFor("Play");
  EXPECT_TRUE(networkerOf(player).isConnected());
  EXPECT_EQ(player.uid(), uid);
}

TEST_F(MainMenuJourney, MinimisingDropsTheConnectionUnlessAnotherActivityIsInFront) {
  Player& player = world.addPlayer();
  player.minimise();
  EXPECT_FALSE(networkerOf(player).isConnected());
  // Minimising also sets a reminder; at(0) fails the test if there is none.
  EXPECT_EQ(player.device().reminders.at(0).hour, 18);
  player.restore();
  player.waitFor("Play");
  EXPECT_TRUE(networkerOf(player).isConnected());

  // With this flag set, going to the background must keep the connection, in contrast to the
  // minimise above.
  player.profile().setFaceNGmailIsLive(true);
  player.minimise();
  EXPECT_TRUE(networkerOf(player).isConnected());
}

TEST_F(MainMenuJourney, MinimisingIsNoWayPastMaintenance) {
  Player& player = world.addPlayer();
  // The file changes while the player is already in the menu, so a return to the loading scene is
  // needed before the client reads it.
  world.files["maintenance.json"] = {.body = R"({"mMode": "true", "msg": "12:00"})"};
  restartAtLoadingScene(player.config());
  player.waitFor("12:00");
  player.minimise();
  player.restore();
  world.advance(5000);
  EXPECT_TRUE(player.sees("12:00"));
}

TEST_F(MainMenuJourney, ASceneThatOpensLeavesAReloadItsListeners) {
  Player& player = world.addPlayer();
  bool done = false;
  // The game scene opens while the reload is still waiting for the server. Were the reload's
  // listeners removed with the old scene, its callback would not run.
  networkerOf(player).reload([&] { done = true; });
  gotoGameScene(player.config(), {});
  EXPECT_TRUE(world.advanceUntil([&] { return done; }, 3000));
}

TEST_F(MainMenuJourney, AFlowWithoutTheReturnToAGameIsNotLeftCovered) {
  Player& player = world.addPlayer();
  player.config().globals.lang = "de";
  gotoMainMenu(player.config(), {.gotoLobby = true});
  // One second is the limit here, so a cover that stays until some longer timeout would fail the
  // test.
  player.waitFor("Play", 1000);
}

TEST_F(MainMenuJourney, PushesWhoseListsAreNoListsAreHarmless) {
  Player& player = world.addPlayer();
  gotoGameScene(player.config(), {});
  // The router's message handler is called directly, so these messages reach it as parsed Json
  // without passing through the network.
  const auto receive = pushRouter(player.config(), false).at(ConnectionEvent::ON_MESSAGE);
  receive(Json::object({{"s", true}}));
  // A number, a text that is no JSON, and a text that holds an object where a list is expected.
  // Each is tried both as drawing data and as the details of a turn.
  for (const Json& list : {Json(7), Json("[broken"), Json(R"({"dlink":"http://h/a.zip"})")}) {
    receive(Json::object({{"d", true}, {"data", list}}));
    receive(Json::object(
        {{"msgType", "tg"}, {"msg", Json::object({{"game_id", 1}, {"turn_details", list}})}}));
    // Nothing may be drawn from such data. The turn itself is still listed, but with empty
    // details.
    EXPECT_EQ(gameClass::getInstance(player.config())->drawing().drawCount(), 0);
    EXPECT_THAT(player.profile().getTurnGames().at(0).turn_details, testing::IsEmpty());
  }
}

TEST_F(MainMenuJourney, PrivateLinesKeepTheNewestHundredAndOnlyTheFriendsAreUnread) {
  Player& player = world.addPlayer();
  const std::string me = player.profile().getUserID();
  const auto receive = pushRouter(player.config(), false).at(ConnectionEvent::ON_MESSAGE);
  const auto line = [&](const std::string& from, const std::string& to, int number) {
    receive(Json::object(
        {{"msgType", "m"}, {"uid", from}, {"friendUid", to}, {"msg", std::to_string(number)}}));
  };
  for (int number = 1; number <= 100; ++number) line("U-friend", me, number);
  line(me, "U-friend", 101);
  // Neither end of this line is the player, so it must open no conversation.
  line("U-other", "U-friend", 102);

  const std::vector<PrivateChatLine> kept = player.profile().getMsgTable().at("U-friend");
  ASSERT_EQ(kept.size(), 100);
  EXPECT_EQ(kept.front().msg, "2");
  EXPECT_EQ(kept.back().msg, "101");
  EXPECT_EQ(kept.back().uidOfMsgToDisplay, "U-friend");
  EXPECT_EQ(player.profile().getChatCount().at("U-friend"), 100);
  EXPECT_EQ(player.profile().getChatCountForMain(), 100);
  EXPECT_FALSE(player.profile().getMsgTable().contains("U-other"));

  // A request that is already waiting is not listed twice, and the hub counts what is listed.
  const Json request = Json::object(
      {{"msgType", "fr"}, {"event", Json::object({{"uid", "U-asker"}, {"nametoview", "Ann"}})}});
  receive(request);
  receive(request);
  EXPECT_EQ(player.profile().getfriends().pending.size(), 1);
  EXPECT_EQ(player.profile().getFriendCount(), 1);
}

TEST_F(MainMenuJourney, ALineFromANewSenderCostsNoMoreAmongManyConversations) {
  Player& player = world.addPlayer();
  const std::string me = player.profile().getUserID();
  const auto receive = pushRouter(player.config(), false).at(ConnectionEvent::ON_MESSAGE);
  int senders = 0;
  // Counted in blocks taken from the heap, which neither a busy machine nor a fast one changes.
  const auto linesFromNewSenders = [&](int count) {
    // The difference of two readings on the same thread, so what other threads allocate does not
    // count.
    const std::size_t before = allocationsOnThisThread();
    for (int line = 0; line < count; ++line) {
      receive(Json::object({{"msgType", "m"},
                            {"uid", fmt::format("U-{}", senders++)},
                            {"friendUid", me},
                            {"msg", "hi"}}));
    }
    return allocationsOnThisThread() - before;
  };
  // The first hundred is a warm-up that is not measured, so that one-time allocations do not enter
  // the comparison. "Few" is then measured with 100 conversations already there.
  linesFromNewSenders(100);
  const std::size_t few = linesFromNewSenders(100);
  // 200 senders have written so far, so this adds 1,800 and "many" starts at 2,000 conversations.
  linesFromNewSenders(2'000 - senders);
  const std::size_t many = linesFromNewSenders(100);
  // Twenty times the conversations. Where each line rebuilt the record to compare or store it, it
  // copied every conversation and took over ten times the blocks; now it takes only its own.
  EXPECT_LT(many, few + few / 4) << few << " blocks among few, " << many << " among many";
  EXPECT_EQ(player.profile().getChatCount().size(), static_cast<std::size_t>(senders));
  // U-1234 falls in the unmeasured batch and wrote one line, as each sender did.
  EXPECT_EQ(player.profile().getChatCount("U-1234"), 1);
  EXPECT_EQ(player.profile().getChatCountForMain(), senders);
  // The stored record is compared after a moment in which the changes can reach the preferences.
  world.advance(100);
  const Json& stored = player.engine().preferences().get("new_ProfileData");
  EXPECT_EQ(stored["chatCount"], player.profile().profileTable()["chatCount"]);
  EXPECT_EQ(stored["msgTable"], player.profile().profileTable()["msgTable"]);
  // The newest sender stands first: after 2,100 senders that is U-2099.
  EXPECT_EQ(stored["recentFriendList"].at(0), fmt::format("U-{}", senders - 1));
}

/// Private lines from as many senders, which the server sends one by one or packed into one
/// message.
void sendLines(World& world, Player& player, int firstSender, int senders, bool inOneMessage) {
  // Removes the hook of an earlier call, so that lines sent one by one pass unchanged.
  world.onServerMessage = {};
  if (inOneMessage) {
    auto packed = std::make_shared<std::string>();
    auto count = std::make_shared<int>(0);
    // Returning false holds a message back. With 1,000 senders the first 999 messages are
    // collected and the 1,000th is replaced by all of them joined. The text and the count are
    // shared pointers because the hook lives on after sendLines returns. The count is not reset,
    // so later messages to this player pass singly. The player is captured by reference and must
    // outlive the hook.
    world.onServerMessage = [&player, senders, packed, count](Player& receiver,
                                                              std::string& message) {
      if (&receiver != &player) return true;
      *packed += message;
      if (++*count < senders) return false;
      message = std::exchange(*packed, {});
      return true;
    };
  }
  server::Context& server = world.server().context();
  // One transaction covers all the lines, so the batch is sent as a whole.
  server.transact([&] {
    for (int sender = firstSender; sender < firstSender + senders; ++sender) {
      server.clients.push(player.uid(), Json::object({{"msgType", "m"},
                                                      {"msg", "Hello there"},
                                                      {"friendUid", player.uid()},
                                                      {"uid", fmt::format("P{}", 500'000 + sender)},
                                                      {"fromUserName", "Someone"}}));
    }
  });
}

TEST_F(MainMenuJourney, LinesThatHaveArrivedTakeTheirTurnsAndAreStoredBeforeTheConnectionGoes) {
  Player& player = world.addPlayer();
  Runtime& runtime = player.engine().runtime();
  const CountingClock work;
  runtime.timeWorkBy(work);
  constexpr std::size_t kLines = 1'000;
  std::size_t sent = 0;
  // Each sender writes one line and gets a conversation of its own, so the number of conversations
  // is the number of lines handled.
  const auto stored = [&] { return player.profile().profileTable()["msgTable"].size(); };
  // Stops as soon as the first line of a batch is stored and checks that others still wait. In the
  // second batch, for example, the count must lie above 1,000 and below 2,000. Without that
  // backlog the checks that follow would prove nothing.
  const auto sendAndWaitForTheFirst = [&](bool inOneMessage) {
    sendLines(world, player, static_cast<int>(sent), kLines, inOneMessage);
    sent += kLines;
    world.advanceUntil([&] { return stored() > sent - kLines; }, 1000);
    EXPECT_GT(stored(), sent - kLines);
    EXPECT_LT(stored(), sent);
  };

  // A reload lets the connection go, as a suspend and the error handler do.
  sendAndWaitForTheFirst(false);
  // No time passes between the reload and the check, so the waiting lines have to be handled
  // within the call itself.
  networkerOf(player).reload();
  EXPECT_EQ(stored(), sent);
  ASSERT_TRUE(world.advanceUntil([&] { return networkerOf(player).isConnected(); }));
  world.advance(1000);

  sendAndWaitForTheFirst(true);
  testing::internal::CaptureStderr();
  // Raises the exit event directly, so the handlers of a real exit run while stderr is captured
  // and the test goes on afterwards.
  runtime.raise(runtime.appEvent, AppEvent::exit);
  const std::string said = testing::internal::GetCapturedStderr();
  runtime.timeWorkBy(world.clock());
  // Read from the disk and not from memory, because the point is that all 2,000 conversations were
  // written before the exit.
  const auto record = Json::parse(readFile(player.dataDir() / "preferences.json").value_or(""));
  EXPECT_EQ(record.value_or(Json())["new_ProfileData"]["msgTable"].size(), sent);
  EXPECT_THAT(said, testing::HasSubstr("all that had come from the server is handled and saved"));
}

TEST_F(MainMenuJourney, AQuitThatCannotSaveSaysWhatIsLost) {
  Player& player = world.addPlayer();
  Runtime& runtime = player.engine().runtime();
  // A folder that comes in the place of the record refuses every write, as a full disk does.
  const std::filesystem::path record = player.engine().preferences().file();
  std::filesystem::remove(record);
  std::filesystem::create_directories(record);
  player.engine().preferences().save("coins", 1);
  // Lets a write of the first value be tried against the folder. The second value is then still
  // unsaved when the exit comes.
  world.advance(100);
  player.engine().preferences().save("coins", 2);
  testing::internal::CaptureStderr();
  runtime.raise(runtime.appEvent, AppEvent::exit);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, testing::HasSubstr("could not be saved, and is lost"));
  // The exit must not report a loss and reassure the player in the same breath.
  EXPECT_THAT(said, testing::Not(testing::HasSubstr("nothing is lost")));
  std::filesystem::remove(record);
}

TEST_F(MainMenuJourney, AReloadJoinsOneUnderWayUnlessItsConnectionWasLetGoMeanwhile) {
  Player& player = world.addPlayer();
  int entries = 0;
  const Subscription counting = world.server().context().routes.received.listen(
      [&](const server::Request& request) { entries += request.route == routes::entry ? 1 : 0; });
  // The server still receives these requests, as the count shows, but the client gets no reply,
  // which keeps the first reload under way.
  world.server().drop(std::string(routes::entry));
  networkerOf(player).reload();
  world.advance(5000);
  // Five seconds later the first reload is still open, so this call joins it and no second entry
  // request goes out.
  networkerOf(player).reload();
  world.advance(5000);
  EXPECT_EQ(entries, 1);

  // Back from the background, the reconnection starts over at once.
  player.minimise();
  // The server answers again while the app is in the background. The old attempt went with its
  // connection, so the return must not wait for it.
  world.advance(1000);
  world.server().restore(std::string(routes::entry));
  player.restore();
  EXPECT_TRUE(world.advanceUntil([&] { return networkerOf(player).isConnected(); }, 5000));
}

TEST_F(MainMenuJourney, ALossHeardAsTheAppGoesToTheBackgroundIsMendedAtOnceOnItsReturn) {
  Player& player = world.addPlayer();
  Runtime& runtime = player.engine().runtime();
  const CountingClock work;
  runtime.timeWorkBy(work);
  constexpr std::size_t kLines = 1'000;
  const auto stored = [&] { return player.profile().profileTable()["msgTable"].size(); };
  sendLines(world, player, 0, kLines, true);
  world.advanceUntil([&] { return stored() > 0; }, 1000);
  // Makes sure that lines are still waiting when the connection is cut.
  ASSERT_LT(stored(), kLines);
  // The loss waits behind the lines, and is heard only as the suspend handles them.
  player.network().cut();
  // Raising one poll by hand lets the network take in the loss without any simulated time passing,
  // in which the backlog would shrink.
  runtime.raise(runtime.poll);
  player.minimise();
  runtime.timeWorkBy(world.clock());
  EXPECT_EQ(stored(), kLines);
  EXPECT_FALSE(networkerOf(player).isConnected());
  world.advance(1000);
  // Counting starts after the minimise, so the one request waited for below is the one that the
  // return causes.
  int reconnections = 0;
  const Subscription counting = world.server().context().routes.received.listen(
      [&](const server::Request& request) { reconnections += request.route == routes::reconnect; });
  player.restore();
  EXPECT_TRUE(world.advanceUntil([&] { return reconnections == 1; }, 5000));
}

TEST_F(MainMenuJourney, ALaterReloadFinishesAnEarlierOneAndOutlastsASilentServer) {
  Player& player = world.addPlayer();
  std::string done;
  // Without a reply to the reconnection neither callback may run, however many reloads ask for
  // one.
  world.server().drop(std::string(routes::reconnect));
  networkerOf(player).reload([&] { done += 'a'; });
  networkerOf(player).reload([&] { done += 'b'; });
  world.advance(5000);
  EXPECT_EQ(done, "");
  world.server().restore(std::string(routes::reconnect));
  player.waitFor("Play");
  // Both callbacks run once the server answers, in the order of their calls.
  EXPECT_EQ(done, "ab");
  // advanceUntil gives false when its condition is not met in time, so this asserts that the
  // connection holds for 45 seconds: no timer left from the silent spell may cut it.
  EXPECT_FALSE(world.advanceUntil([&] { return !networkerOf(player).isConnected(); }, 45'000));
}

}  // namespace
}  // namespace quibbel::test
