// Whole real-time games, from the hub back to the hub, and what interrupts them.
#include "tests/support/whole_game.h"

#include "core/scene_names.h"
#include "data/profile_manager.h"
#include "engine/device/recording_device.h"
#include "engine/io/memory_network.h"
#include "net/networker.h"
#include "screens/game/game_class.h"
#include "screens/results/inter_score_board.h"
#include "screens/shop/shop_class_v2.h"
#include "server/core/account.h"
#include "tests/support/journey.h"
#include "tests/support/match.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {
namespace {

// The server's account is the standard here. It is copied once, and the client is given time to
// fetch its new profile before the totals are compared, since comparing at once could still see
// the old numbers.
void expectInStepWithTheServer(Player& player) {
  const server::Account account = player.account();
  player.waitUntil("the new profile",
                   [&] { return player.profile().getGamesCount() == account.statistics.games; });
  EXPECT_EQ(player.profile().getCoinsCount(), account.coins);
  EXPECT_EQ(player.profile().getTrophyCount(), account.trophies);
  EXPECT_EQ(player.profile().getXp(), account.experience);
}

// The game, its board and the shop must all be gone, not merely covered. The veil may still be
// fading, so it gets up to a second.
void expectNothingLeftOfTheGame(Player& player) {
  EXPECT_EQ(player.scene(), MAINMENU_SCENE);
  EXPECT_FALSE(Match::gameOf(player));
  EXPECT_FALSE(inter_scoreBoard::getInstance(player.config()));
  EXPECT_FALSE(shopClass_v2::getInstance(player.config()));
  player.waitUntilGone("veil", 1000);
  EXPECT_FALSE(player.profile().getFaceNGmailIsLive());
}

using WholeGame = Journey;

// The second game shows that the first left nothing behind that blocks another. The restart at the
// end shows that the rewards are kept without an account name.
TEST_F(WholeGame, AGuestPlaysTwiceWithPracticePlayersAndKeepsTheRewards) {
  Player& guest = world.addPlayer();
  for (int game = 1; game <= 2; ++game) {
    playQuickGame(guest);
    playToTheEnd(world, {&guest});
    guest.waitFor("continueup");
    EXPECT_TRUE(guest.sees(std::to_string(guest.account().coins))) << "the counter's last value";
    leaveResults(guest);
    guest.waitFor("quickgameup");
    expectNothingLeftOfTheGame(guest);
    EXPECT_EQ(guest.account().statistics.games, game);
    expectInStepWithTheServer(guest);
  }
  // Somebody with so few games behind them is not shown an ad, unlike the regular below who has
  // played seven.
  EXPECT_EQ(guest.device().interstitialsAsked, 0);
  guest.restart();
  EXPECT_GT(guest.profile().getTrophyCount(), 0);
  expectInStepWithTheServer(guest);
}

TEST_F(WholeGame, SixPeopleInFourLanguagesEachDrawOnceAndAreEachPaid) {
  // With practice players off, the six rows in the score can only be the people added here.
  world.serverOptions.practicePlayers = false;
  world.serverOptions.pace.countdown = 30;
  std::vector<Player*> players;
  for (const auto& [name, language] : {std::pair("Mia", "zh"),
                                       {"Leo", "en"},
                                       {"Ida", "de"},
                                       {"Ren", "ja"},
                                       {"", "zh"},
                                       {"", "en"}}) {
    players.push_back(&world.addPlayer({.name = name, .language = language}));
  }
  for (Player* player : players) joinLobby(*player);
  playToTheEnd(world, players);
  for (Player* player : players) {
    EXPECT_EQ(Match::gameOf(*player)->getScore().size(), 6U);
    EXPECT_EQ(player->account().statistics.drawings, 1);
    leaveResults(*player);
    player->waitFor("quickgameup");
    expectInStepWithTheServer(*player);
  }
}

// The guesser goes first and the drawer second, which leaves one player alone and ends the game.
// That player's game is counted, while those who left have none.
TEST_F(WholeGame, TheLastPlayerLeftIsPaidAndThoseWhoLeftAreNot) {
  world.serverOptions.practicePlayers = false;
  Player& drawer = world.addPlayer();
  Player& guesser = world.addPlayer();
  Player& last = world.addPlayer();
  Match(world, {&drawer, &guesser, &last}).startTurn();
  for (Player* leaver : {&guesser, &drawer}) {
    leaver->tap("menuup");
    leaver->tap("leaveup");
    leaver->tap("YES");
    leaver->waitFor("playup");
    expectNothingLeftOfTheGame(*leaver);
    EXPECT_EQ(leaver->account().statistics.games, 0);
  }
  leaveResults(last);
  EXPECT_EQ(last.account().statistics.games, 1);
}

TEST_F(WholeGame, ARegularGetsBothInterstitialsWhateverBecomesOfThem) {
  for (const AdOutcome outcome : {AdOutcome::watched, AdOutcome::refused, AdOutcome::silent}) {
    Player& player = world.addPlayer();
    // The account is changed on the server after the player has joined, so a restart is needed for
    // the client to pick it up.
    world.server().editAccount(player.uid(), [](auto& account) { account.statistics.games = 7; });
    player.restart();
    player.device().adOutcome = outcome;
    playQuickGame(player);
    playToTheEnd(world, {&player});
    leaveResults(player);
    player.waitFor("quickgameup");
    // Two ads are asked for whether the last one was watched, refused or never answered, and none
    // of these may keep the player from the menu.
    EXPECT_EQ(player.device().interstitialsAsked, 2);
    expectNothingLeftOfTheGame(player);
  }
}

TEST_F(WholeGame, AVideoSparesTheAdOnTheWayBackOnce) {
  Player& player = world.addPlayer(
      {.name = "Mia", .account = [](server::Account& account) { account.statistics.games = 7; }});
  playQuickGame(player);
  // The flag replaces one of the two ads a regular gets. It is used up on the way back, so it
  // spares a single ad and not those of later games.
  player.profile().setDontShowInterAds(true);
  playToTheEnd(world, {&player});
  leaveResults(player);
  EXPECT_EQ(player.device().interstitialsAsked, 1);
  EXPECT_FALSE(player.profile().getDontShowInterAds());
}

// The condition is a plain function pointer, which a lambda without captures converts to. That
// allows the table below to be constexpr.
struct Phase {
  const char* name;
  bool (*hasBegun)(Player&);
};

// Safe to ask at any time: without a game or a round the answer is false for both roles, so
// neither Drawing nor Guessing is taken to have begun too early.
bool hasRole(Player& player, bool drawer) {
  const auto game = Match::gameOf(player);
  return game && game->round() && game->imDrawer() == drawer;
}

// The first entry has to stay the scene change, because the test below treats it as a special case
// by its position.
constexpr Phase kPhases[] = {
    {"SceneChange", [](Player& p) { return p.scene() == GAME_SCENE; }},
    {"Board", [](Player& p) { return p.sees("Round starts in :"); }},
    {"WordChoice", [](Player& p) { return p.sees("frewordup"); }},
    {"Drawing", [](Player& p) { return hasRole(p, true); }},
    {"Guessing", [](Player& p) { return hasRole(p, false); }},
    {"Reveal", [](Player& p) { return p.sees("You guessed the word"); }},
    {"FinalBoard", [](Player& p) { return p.sees("Game ends in :"); }},
    {"Rewards", [](Player& p) { return p.sees("Your Rewards"); }},
    {"Shop", [](Player& p) { return shopClass_v2::getInstance(p.config()) != nullptr; }},
};

// The length is in milliseconds. A trouble either minimises the app or cuts the network, and never
// does both.
struct Trouble {
  const char* name;
  double length;
  bool minimises;
};

// These times are in seconds, unlike the lengths below. A seat kept for 30 outlasts the loss of
// 15'000 but not the 40'000 of the long absence.
constexpr server::Pace kBriskPace{.practiceWait = 1,
                                  .countdown = 2,
                                  .betweenTurns = 7,
                                  .wordChoice = 4,
                                  .reveal = 3,
                                  .seatKept = 30};
// The length of 0 cuts the connection and brings it back without the clock moving.
constexpr Trouble kTroubles[] = {{"BriefLoss", 0, false},
                                 {"Loss", 15'000, false},
                                 {"Minimised", 6000, true},
                                 {"MinimisedForLong", 40'000, true}};

class InterruptedGame : public Journey,
                        public testing::WithParamInterface<std::tuple<Phase, Trouble>> {
 protected:
  /// Plays, and presses on through the results, until `done` holds.
  void goOnUntil(const std::function<bool()>& done) {
    // Playing stops for the wanted state or for a results button, so done is asked again before
    // anything is tapped. Otherwise a tap could carry the player past the phase the test is
    // waiting for.
    while (!done()) {
      playUntil(world, {&player},
                [&] { return done() || player.sees("continueup") || player.sees("closeadup"); });
      if (done()) return;
      tapIfSeen(player, player.sees("continueup") ? "continueup" : "closeadup");
    }
  }

  // Used as the member's initialiser so that the quick pace is set before the player joins.
  Player& arrive() {
    world.serverOptions.pace = kBriskPace;
    return world.addPlayer();
  }

  Player& player = arrive();
};

// Plays to the chosen phase, applies the trouble, waits for the connection and then plays on to
// the menu. Whatever happened to the game, the client must end clean and agree with the server.
TEST_P(InterruptedGame, EndsInAWorkingMainMenu) {
  const Phase phase = std::get<Phase>(GetParam());
  const Trouble trouble = std::get<Trouble>(GetParam());
  joinLobby(player);
  goOnUntil([&] { return phase.hasBegun(player); });
  trouble.minimises ? player.minimise() : player.network().setOnline(false);
  world.advance(trouble.length);
  trouble.minimises ? player.restore() : player.network().setOnline(true);
  player.waitUntil("the connection",
                   [&] { return player.config().class_.NETWORKER->isConnected(); });

  goOnUntil([&] { return player.scene() == MAINMENU_SCENE; });
  world.advance(1000);
  expectNothingLeftOfTheGame(player);
  expectInStepWithTheServer(player);
  // The seat is kept for a while, once the client has a game to come back to.
  if (trouble.length < kBriskPace.seatKept * 1000 && phase.name != kPhases[0].name) {
    EXPECT_EQ(player.account().statistics.games, 1);
  }
  // Joining once more proves that the menu still responds.
  joinLobby(player);
}

// Combines nine phases with four troubles into 36 tests.
INSTANTIATE_TEST_SUITE_P(EveryPhase, InterruptedGame,
                         testing::Combine(testing::ValuesIn(kPhases), testing::ValuesIn(kTroubles)),
                         [](const auto& info) {
                           // Gives names such as LossInDrawing. The first part is made a
                           // std::string because two plain character pointers cannot be added.
                           return std::string(std::get<Trouble>(info.param).name) + "In" +
                                  std::get<Phase>(info.param).name;
                         });

}  // namespace
}  // namespace quibbel::test
