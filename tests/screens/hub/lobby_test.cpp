/*
 * Plays the way from the hub through the free-hints offer and the lobby into a game, with
 * simulated players against a scripted server. A test brings players in with arrive or
 * world.addPlayer, taps labels as a user would, and moves time on with world.advance, so waits and
 * countdowns are spelled out in milliseconds. Server messages come in through push, while script,
 * drop and restore change how a route is answered. Results are read from three sides: what the
 * player sees, what the lobby object and globals hold, and which requests asked counted.
 */
#include "core/scene_names.h"
#include "engine/device/recording_device.h"
#include "engine/io/memory_network.h"
#include "engine/scene/bitmap.h"
#include "net/networker.h"
#include "screens/hub/lobby_class.h"
#include "screens/popups/popupui_class.h"
#include "screens/results/inter_score_board.h"
#include "screens/scenes.h"
#include "tests/screens/hub/hub_journey.h"
#include "tests/support/party.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;

// The checks on seats read the lobby's own list through seated, which can be longer than the row
// of seats on the screen.
class Lobby : public HubJourney {
 protected:
  // Reads the names in the order in which the lobby holds them. The lobby is dereferenced
  // unchecked, so one must be open; after it has closed, ask globals.lobbyOpen or isSeated
  // instead.
  static std::vector<std::string> seated(Player& player) {
    std::vector<std::string> names;
    for (const auto& seat : lobbyClass::getinstance(player.config())->players()) {
      names.push_back(seat.name);
    }
    return names;
  }

  // Builds a player entry as the server would send it, for someone who has no window in the world.
  // The uid decides who it is, the name is what seated returns.
  static Json stranger(const std::string& uid, const std::string& name) {
    return Json::object({{"uid", uid}, {"name", name}, {"details", Json::object({{"level", 4}})}});
  }
};

using FreeHints = HubJourney;

// Nobody else is added to the world, so the other seats can only be filled from the server's side.
// The number is checked as a minimum, since how many come is not fixed here.
TEST_F(Lobby, FillsWithPracticePlayersAndLeadsIntoTheGame) {
  Player& player = world.addPlayer();
  joinLobby(player);
  player.waitFor("Game starts in");
  EXPECT_GE(seated(player).size(), 3U);
  waitForGameScene(player);
  EXPECT_FALSE(player.config().globals.lobbyOpen);
  EXPECT_FALSE(player.config().globals.toMainMenu);
}

// Calls a picture blank when every pixel is almost white. The darkest channel decides: (1, 1, 0.5)
// has a minimum of 0.5 and counts as content, (0.96, 0.97, 1) does not. One darker pixel ends the
// search, and a picture without pixels is blank.
bool isBlank(const Bitmap& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Color pixel = picture.pixel(x, y);
      if (std::min({pixel.r, pixel.g, pixel.b}) < 0.95) return false;
    }
  }
  return true;
}

// Looks at the picture over and over on the way, because a gap between two scenes may last only a
// moment and would be missed by checks at its two ends.
TEST_F(Lobby, TheWayFromTheLobbyToTheFirstBoardIsNeverAnEmptyWindow) {
  Player& player = world.addPlayer();
  joinLobby(player);
  int frames = 0;
  int blank = 0;
  // The condition does the counting as a side effect and is true only once the score board exists,
  // so the picture that goes with the board's first appearance is still examined.
  ASSERT_TRUE(world.advanceUntil([&] {
    ++frames;
    if (isBlank(*player.picture(0.05))) ++blank;
    return inter_scoreBoard::getInstance(player.config()) != nullptr;
  }));
  // Guards the check below: without enough pictures looked at, a count of zero blank ones would
  // prove nothing.
  EXPECT_GT(frames, 30);
  EXPECT_EQ(blank, 0);
}

TEST_F(Lobby, AVipSeesTheStarOnTheOwnSeat) {
  Player& mia = arrive({.name = "Mia", .account = [](auto& account) { account.premium = true; }});
  joinLobby(mia);
  world.advance(1000);
  // The other one is on the leaderboard.
  EXPECT_EQ(mia.findAll("star").size(), 2U);
}

// One seated player waits for two more and two wait for one, so the third arrival starts the
// countdown and a departure takes it back.
TEST_F(Lobby, SeatsFollowThoseWhoComeAndGo) {
  world.language = "en";
  Player& mia = arrive();
  Player& leo = arrive({.name = "Leo"});
  Player& zoe = arrive({.name = "Zoe"});
  joinLobby(mia);
  mia.waitFor("Waiting for two more players");
  joinLobby(leo);
  joinLobby(zoe);
  // Each window must show the same order, that of joining, and not put its own player first.
  for (Player* player : {&mia, &leo, &zoe}) {
    player->waitFor("Game starts in");
    EXPECT_THAT(seated(*player), ElementsAre("Mia", "Leo", "Zoe"));
  }
  // NO must leave the seat as it was. The back key then opens the same question as the button, and
  // only YES gives the seat up.
  leo.tap("Leave");
  leo.tap("NO");
  EXPECT_TRUE(leo.isSeated());
  leo.pressBack();
  leo.tap("YES");
  mia.waitFor("Waiting for one more player");
  EXPECT_THAT(seated(mia), ElementsAre("Mia", "Zoe"));
  EXPECT_TRUE(leo.sees("Quick Game"));
}

// Seven entries are pushed, but G1 comes twice, so six strangers join Mia and the list holds seven
// names. Only five rival frames are drawn beside her own seat, which makes six; the seventh player
// is in the list but not in the picture.
TEST_F(Lobby, NoOneIsSeatedTwiceAndNoMoreThanSixSeatsAreDrawn) {
  Player& player = arrive();
  joinLobby(player);
  for (const char* id : {"1", "1", "2", "3", "4", "5", "6"}) {
    push(player, stranger(std::string("G") + id, id), server::kOnActorJoin);
  }
  EXPECT_THAT(seated(player), ElementsAre("Mia", "1", "2", "3", "4", "5", "6"));
  EXPECT_EQ(player.findAll("rivalframelobby").size(), 5U);
  EXPECT_FALSE(player.sees("playerjoining"));
}

// Walks through the countdown by pushing its values directly, so that both sides of the limit can
// be checked: at 5 Leave is still offered, at 4 it is gone.
TEST_F(Lobby, TheLastSecondsHideLeaveAndTheStartTakesItsQuestionAway) {
  Player& player = arrive();
  joinLobby(player);
  const auto countdown = [&](int seconds) { push(player, Json::object({{"t", seconds}})); };
  // Mia is alone when this 17 arrives. Had it been kept, it would show once the two strangers make
  // the lobby large enough; 60 is expected instead.
  countdown(17);
  for (const char* uid : {"Ga", "Gb"}) push(player, stranger(uid, "7"), server::kOnActorJoin);
  EXPECT_TRUE(player.sees("60")) << "a count for too few players is not shown";
  countdown(5);
  EXPECT_TRUE(player.sees("5") && player.sees("Leave"));
  countdown(4);
  EXPECT_FALSE(player.sees("Leave"));
  // The back key still opens the leave question after the button has gone, so the question can be
  // open at the very moment the game starts.
  player.pressBack();
  player.waitFor("YES");
  push(player, Json::object({{"ps", true}, {"t", 0}}));
  world.advance(1500);
  EXPECT_EQ(player.scene(), GAME_SCENE);
  EXPECT_FALSE(player.sees("YES"));
}

TEST_F(Lobby, OnlyRegisteredStrangersCanBeAskedForFriendship) {
  Player& leo = arrive({.name = "Leo"});
  Player& mia = arrive({.name = "Mia", .account = [](auto& account) { account.premium = true; }});
  // The lobby already stands behind the offer. With the pop-up taken away its stars can be
  // counted, and then the lobby is destroyed so that Mia can join afresh below.
  mia.tap("Quick Game");
  mia.waitFor("Get Free hints");
  popupuiClass::destroyCurrent(mia.config());
  EXPECT_EQ(mia.findAll("star").size(), 2U) << "on the own seat, and on the leaderboard";
  lobbyClass::destroyLive(mia.config());

  joinLobby(leo);
  joinLobby(mia);
  push(mia, stranger("Guest", "7"), server::kOnActorJoin);
  // Two others sit in Mia's lobby, Leo with an account and the pushed guest. The single button
  // must therefore be Leo's, which the pending list at the end confirms.
  ASSERT_EQ(mia.findAll("addfriendup").size(), 1U);
  mia.tap("addfriendup");
  mia.waitFor("requestsent");
  world.advance(200);
  EXPECT_THAT(leo.account().pending, ElementsAre(mia.uid()));
}

TEST_F(Lobby, TheLeaderboardRanksFriendsAndScrollsToThePlayer) {
  std::vector<std::string> friends;
  for (const char* name : {"Maximiliane", "Max Miller", "C3", "D4", "E5", "F6", "G7"}) {
    friends.push_back(world.server().addAccount(name).uid);
    // The name is added to the list before its trophies are set, so the size runs from 1 to 7 and
    // the trophies fall from 99 to 93. That fixes the order of the ranks, with Mia eighth.
    world.server().editAccount(friends.back(), [&](server::Account& account) {
      account.trophies = 100 - static_cast<int>(friends.size());
    });
  }
  Player& player =
      arrive({.name = "Mia", .account = [&](auto& account) { account.friends = friends; }});
  joinLobby(player);
  // The longer name is expected cut short, the other in full. Mia's row must not be visible yet,
  // or the wait below would not show that the list scrolls.
  EXPECT_TRUE(player.sees("1. Maximil") && player.sees("2. Max Miller"));
  EXPECT_FALSE(player.sees("8. Mia"));
  player.waitFor("8. Mia", 2500);
}

TEST_F(Lobby, InAPartyATapOnAPortraitMutesItsPlayer) {
  const std::vector<Player*> circle = addCircle(world, {"Mia", "Leo"});
  Player& mia = *circle.front();
  formParty(circle);
  mia.tap("Start Party Game");
  mia.tap("YES");
  mia.waitFor("notmutedmic");
  // Seat 0 is tapped twice and seat 1 once. The second tap on a portrait undoes the first, so only
  // Leo, in seat 1, stays muted.
  for (const int seat : {0, 1, 0}) mia.tap("playerframelobby", seat);
  EXPECT_THAT(mia.profile().getMutedUids(), ElementsAre(circle.back()->uid()));
  EXPECT_TRUE(mia.sees("notmutedmic") && mia.sees("muted"));
}

TEST_F(Lobby, TheLeaveQuestionGoesWithItsLobbyAlsoUnderAnotherPopUp) {
  Player& player = arrive();
  joinLobby(player);
  player.tap("Leave");
  // A message that opens over the question, and is read, leaves no pop-up current.
  const auto box = popupuiClass::new_(player.config());
  // The callback keeps the plain pointer, so the pop-up does not own itself through its own
  // callback.
  box->okpopup({.text = "Something went wrong. Please try again.",
                .okFun = [box = box.get()] { box->destroy(); }});
  player.tap("Okay");
  world.advance(200);
  // The question must have outlived the message above it; otherwise its absence at the end would
  // say nothing about the start of the game.
  ASSERT_TRUE(player.sees("YES"));
  push(player, Json::object({{"ps", true}}));
  world.advance(1500);
  EXPECT_EQ(player.scene(), GAME_SCENE);
  EXPECT_FALSE(player.sees("YES"));
}

// The server answers the join with an error instead of a room. The lobby that was opened in
// advance has to close again, and the flag in the globals with it.
TEST_F(Lobby, ARefusedJoinClosesItWithAMessage) {
  Player& player = arrive();
  world.server().script(std::string(routes::joinRoom), Json::object({{"error", "full"}}));
  player.tap("Quick Game");
  player.tap("Continue without hints");
  player.tap("Okay");
  player.waitFor("Quick Game");
  EXPECT_FALSE(player.config().globals.lobbyOpen);
}

TEST_F(Lobby, AJoinThatIsNeverAnsweredEndsInAMessage) {
  Player& player = arrive();
  world.server().drop(std::string(routes::joinRoom));
  player.tap("Quick Game");
  player.tap("Continue without hints");
  // Nine seconds are still within the lobby's wait of ten, so it stands with Mia's own seat in it,
  // which is there without any reply.
  world.advance(9000);
  EXPECT_THAT(seated(player), ElementsAre("Mia"));
  player.tap("Okay");
  player.waitFor("Quick Game");
  EXPECT_FALSE(player.config().globals.lobbyOpen);
}

TEST_F(Lobby, AReplyThatComesTooLateIsIgnoredAndTheSeatIsGivenUp) {
  Player& mia = arrive();
  // The server seats Mia, and its reply comes only after she has been told that no game was found.
  std::string late;
  // The variable late tracks the reply: empty until it comes, then the text held back, then a dash
  // once it has been handed on. Returning false swallows the message. When Mia's lobby is gone,
  // the held text is appended to whatever message reaches her next.
  world.onServerMessage = [&](Player& receiver, std::string& message) {
    if (&receiver != &mia) return true;
    if (late.empty() && message.find("\"users\"") != std::string::npos) {
      late = message;
      return false;
    }
    if (!late.empty() && !lobbyClass::getinstance(mia.config()))
      message += std::exchange(late, "-");
    return true;
  };
  mia.tap("Quick Game");
  mia.tap("Continue without hints");
  world.advance(11000);
  ASSERT_FALSE(late.empty());
  mia.tap("Okay");
  // Gives the hook a message to attach the late reply to, in case the server has nothing to say to
  // Mia by itself.
  push(mia, Json::object({{"msgType", "none"}}));
  world.advance(1000);
  EXPECT_EQ(late, "-");
  EXPECT_FALSE(mia.config().globals.lobbyOpen);
  EXPECT_TRUE(mia.sees("Quick Game"));
  // Ignoring the reply is not enough, as the server still counts Mia as seated. One request to
  // leave must have gone out.
  EXPECT_EQ(asked(routes::leaveRoom).size(), 1U);
  // The hook refers to mia and late, which are locals of this test, and it must not touch the
  // traffic of the part below.
  world.onServerMessage = {};

  // Bob would find Mia in his room if the server had kept her seat.
  Player& bob = arrive({.name = "Bob"});
  joinLobby(bob);
  world.advance(500);
  EXPECT_THAT(seated(bob), ElementsAre("Bob"));
}

TEST_F(Lobby, TheWayBackIntoANewGameUncoversTheMenuWhenNoRoomComes) {
  Player& player = arrive();
  world.server().drop(std::string(routes::joinRoom));
  // Enters the lobby by way of the main menu, as after a game, and not by a tap in the hub. The
  // last tap shows that the menu can be used again once the join has failed.
  gotoMainMenu(player.config(), {.gotoLobby = true});
  player.tap("Continue without hints");
  world.advance(11000);
  player.tap("Okay");
  player.tap("Quick Game");
  EXPECT_TRUE(player.sees("Continue without hints"));
}

TEST_F(Lobby, AWaitWhoseReconnectionIsHeldBackStillEnds) {
  Player& player = arrive();
  world.server().drop(std::string(routes::joinRoom));
  player.tap("Quick Game");
  player.tap("Continue without hints");
  player.profile().setsupportRecon(true);
  player.network().setOnline(false);
  world.advance(11000);
  // Makes sure that the message is reached while the connection is still down, so the lobby's wait
  // has to end without any help from a reconnection.
  ASSERT_FALSE(player.config().class_.NETWORKER->isConnected());
  player.tap("Okay");
  player.waitFor("Quick Game");
  EXPECT_FALSE(player.config().globals.lobbyOpen);
}

TEST_F(Lobby, ItsWaitJoinsAReconnectionUnderWayRatherThanStartingItOver) {
  Player& player = arrive();
  world.server().drop(std::string(routes::joinRoom));
  player.tap("Quick Game");
  player.tap("Continue without hints");
  // The connection comes back, but its entry is not answered before the lobby has waited 10 s.
  world.server().drop(std::string(routes::entry));
  // Counted before the cut, so that exactly one further entry can be told apart from those made on
  // arrival. The 15 s that follow are longer than the lobby's own wait, which must not send a
  // second one.
  const std::size_t entries = asked(routes::entry).size();
  player.network().cut();
  world.advance(15'000);
  ASSERT_FALSE(player.config().class_.NETWORKER->isConnected());
  EXPECT_EQ(asked(routes::entry).size(), entries + 1);

  world.server().restore(std::string(routes::entry));
  world.server().restore(std::string(routes::joinRoom));
  EXPECT_TRUE(world.advanceUntil([&] { return player.isSeated() && player.sees("Leave"); }));
}

TEST_F(Lobby, ALostConnectionOrASpellInTheBackgroundEndsInANewRoom) {
  Player& player = arrive();
  joinLobby(player);
  player.network().cut();
  world.advance(3000);
  EXPECT_TRUE(player.isSeated() && player.sees("Leave"));
  player.minimise();
  world.advance(3000);
  player.restore();
  world.advance(3000);
  EXPECT_TRUE(player.isSeated() && player.sees("Leave"));
  // One join at the start, one after the cut and one after the return from the background.
  EXPECT_EQ(asked(routes::joinRoom).size(), 3U);
}

// The lobby is opened by a push that names its players, and closed by another. The keys 1 and 4
// leave gaps, but the list holds the two players one after the other, and Mia is not added to it.
// With 3 seconds left, Leave is hidden from the start.
TEST_F(Lobby, ItsPushesOpenAndEndItWithoutARequest) {
  Player& player = arrive();
  const Json users = Json::object({{"1", stranger("Ga", "7")}, {"4", stranger("Gb", "8")}});
  push(player, Json::object({{"tl", true}, {"users", users}, {"t", 3}}));
  EXPECT_THAT(seated(player), ElementsAre("7", "8"));
  EXPECT_FALSE(player.sees("Leave"));
  push(player, Json::object({{"al", true}}));
  EXPECT_TRUE(player.sees("Quick Game"));
}

TEST_F(FreeHints, AFailedAdKeepsTheOfferAndAWatchedOneGrantsFive) {
  Player& player = arrive();
  // These two hints are gone after the refused ad, and the watched one leaves exactly five.
  player.profile().setTempHints(2);
  player.device().adOutcome = AdOutcome::refused;
  player.tap("Quick Game");
  player.tap("Get Free hints");
  player.tap("Okay");
  EXPECT_EQ(player.profile().getTempHints(), 0);

  player.device().adOutcome = AdOutcome::watched;
  player.tap("Get Free hints");
  player.waitUntil("a seat", [&] { return player.isSeated(); });
  world.advance(3000);
  EXPECT_EQ(player.profile().getTempHints(), 5);
  EXPECT_EQ(player.findAll("freehint").size(), 1U);
  // The watched ad must lead to one join only, and without a reconnection in between.
  EXPECT_EQ(asked(routes::joinRoom).size(), 1U);
  EXPECT_THAT(asked(routes::reconnect), testing::IsEmpty());

  // Hints from the ad belong to this lobby: leaving it before a game takes them away.
  player.tap("Leave");
  player.tap("YES");
  EXPECT_EQ(player.profile().getTempHints(), 0);
}

TEST_F(FreeHints, GoingOnJustBeforeTheGrantJoinsOnceAndLeavingNotAtAll) {
  Player& player = arrive();
  const auto watchAd = [&] {
    player.tap("Quick Game");
    player.tap("Get Free hints");
    // Waits only until the ad is over, not until the hints are there. The steps that follow fall
    // into that short gap.
    player.waitUntil("the ad's end", [&] { return !player.profile().getFaceNGmailIsLive(); });
  };
  watchAd();
  player.pressBack();
  player.tap("YES");
  // Long enough for the grant to arrive after the player has left. It must not join a room on its
  // own.
  world.advance(5000);
  EXPECT_TRUE(player.sees("Quick Game"));
  EXPECT_THAT(asked(routes::joinRoom), testing::IsEmpty());

  watchAd();
  player.tap("Continue without hints");
  world.advance(5000);
  // Both the tap and the grant could lead to a join, so one request shows that the second does not
  // repeat the first. The count covers the whole test, and the first half left it at zero.
  EXPECT_EQ(asked(routes::joinRoom).size(), 1U);
  EXPECT_EQ(player.profile().getTempHints(), 5);
}

TEST_F(FreeHints, AConnectionLostDuringTheAdCostsNeitherTheHintsNorTheSeat) {
  Player& player = arrive();
  player.tap("Quick Game");
  player.tap("Get Free hints");
  // Lets the ad get under way before the connection is cut, so that the loss falls inside it.
  world.advance(300);
  player.network().cut();
  world.advance(8000);
  EXPECT_EQ(player.profile().getTempHints(), 5);
  EXPECT_TRUE(player.isSeated() && player.sees("Leave"));
}

TEST_F(FreeHints, TheBackKeyTakesTheOfferAwayAlsoAfterAFailedAd) {
  Player& player = arrive();
  player.device().adOutcome = AdOutcome::refused;
  player.tap("Quick Game");
  player.tap("Get Free hints");
  player.tap("Okay");
  player.waitFor("Get Free hints");
  player.pressBack();
  player.tap("YES");
  player.waitFor("Quick Game");
}

// With the offer switched off, Quick Game leads to a seat without a question, and the two hints
// from before are kept.
TEST_F(FreeHints, WithoutTheOfferTheRoomIsJoinedAtOnce) {
  Player& player = arrive();
  player.profile().setHintsRealTimeRewardAd(Json::object({{"switch", false}}));
  player.profile().setTempHints(2);
  player.tap("Quick Game");
  player.waitUntil("a seat", [&] { return player.isSeated(); });
  EXPECT_EQ(player.profile().getTempHints(), 2);
}

}  // namespace
}  // namespace quibbel::test
