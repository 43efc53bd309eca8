/*
 * Plays one real match between three players and then stages single scenes for layouts that need
 * no opponents. In the match the pictures follow the turns, with Mia drawing first, then Leo, then
 * Noor, and their accounts are set up so that each turn shows a different state. The staged scenes
 * skip the server's turns and call the game's own handlers directly.
 */
#include "screens/game/game_class.h"
#include "screens/game/swap_word_class.h"
#include "screens/game/wording.h"
#include "server/core/account.h"
#include "tests/support/match.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Match;
using test::Player;

void drawHouse(Player& drawer) {
  // The y axis points down, so the roof drawn next, with its tip at -280, sits above these walls.
  Match::draw(drawer, {{-230, -20}, {-230, 330}, {230, 330}, {230, -20}, {230, -20}});
  drawer.tap("colour02");
  Match::draw(drawer, {{-300, -20}, {0, -280}, {300, -20}, {-300, -20}, {-300, -20}});
}

void shootRealTime(Tour& tour) {
  // Set before anyone joins, so that only these three take part.
  tour.world.serverOptions.practicePlayers = false;
  Player& mia = tour.world.addPlayer({.name = "Mia"});
  Player& leo = tour.world.addPlayer({.name = "Leo", .account = [](server::Account& account) {
                                        account.statistics.games = 40;
                                        account.freeHints = 2;
                                        account.freeExtensions = 1;
                                        account.freeSwaps = 1;
                                      }});
  Player& noor = tour.world.addPlayer(
      {.name = "Noor", .account = [](server::Account& account) { account.powerUps = 0; }});
  Match match(tour.world, {&mia, &leo, &noor});
  mia.waitFor("frewordup");
  tour.shoot(mia, "word-choice");
  match.startTurn();
  tour.shoot(mia, "word-flying-in", 800);
  tour.shoot(leo, "hint-tip", 14'600);
  tour.shoot(noor, "idle-drawer", 6000);

  drawHouse(mia);
  // This must not be the word of the turn, because Noor still has to guess the right one further
  // down.
  Match::guess(noor, game::displayWord(noor.config(), "house"));
  leo.tap("freehintup");
  tour.shoot(leo, "hint", 1300);
  // The hint may open something with a close button, which would cover the controls tapped next.
  if (leo.sees("close1up")) leo.tap("close1up");
  leo.tap("freeextendtimeup");
  leo.type(game::displayWord(leo.config(), "tent"));
  tour.shoot(leo, "guessing", 1300);
  tour.shoot(mia, "drawing");
  // The tip comes late in the turn, so the wait is given a long limit.
  mia.waitFor("Time is running out!", 90'000);
  tour.shoot(mia, "time-tip");
  // With Leo's word only typed, Noor's correct guess brings the turn to its end.
  Match::guess(noor, match.wordFor(noor));
  tour.shoot(leo, "guessed", 300);

  leo.waitFor("frewordup");
  tour.shoot(leo, "word-choice-free-swap");
  leo.tap("frewordup");
  leo.waitFor("undoup");
  tour.shoot(leo, "drawing-with-ads", 2500);
  Match::guess(mia, match.wordFor(mia));
  noor.waitFor("frewordup");
  // Noor's account began with no power-ups and no free swaps were given to it, unlike Leo's.
  tour.shoot(noor, "word-choice-too-dear");
  swapWordClass::getInstance(noor.config())->yourTurnToDrawAnim({300, 250});
  tour.shoot(noor, "your-turn", 2500);
}

/// These differ from the others only in their layout, so no game is gathered for them.
void shootVariants(Tour& tour) {
  Player& player = tour.world.addPlayer({.name = "Ida"});
  Json users = Json::array();
  for (const char* name : {"Ida", "Mia", "Leo", "Noor", "Maximiliane", "Max"}) {
    // The name doubles as uid, so a handler can refer to "Mia" directly.
    users.push(Json::object({{"uid", name}, {"nametoview", name}}));
  }
  Match::stage(tour.world, player, {.isInParty = true, .users = users})
      ->playerWhoGoingtoGuess({.Uid = "Mia", .gw = "ice cream"});
  tour.shoot(player, "party");

  Match::stage(tour.world, player, {.turnBased = true})
      ->playerWhoGoingtoGuess({.gw = "vacuum cleaner", .guesserName = "Maximiliane"});
  player.tap("Tap to Guess!");
  // Only the first four letters of the word, so the tiles are partly filled.
  player.type("vacu");
  tour.shoot(player, "letter-tiles");

  // Changed after the other two scenes and before this one is staged, so only this one is in
  // Chinese.
  player.config().globals.lang = "zh";
  const auto game = Match::stage(tour.world, player, {.users = users});
  game->playerWhoGoingtoGuess({.Uid = "Mia", .gw = "house"});
  game->timer(Json::object({{"gt", 60}, {"noDrawerTime", 5}}));
  tour.shoot(player, "chinese-flow");
}

void shootNotch(Tour& tour) {
  // Runs once for a player with no games and once for one with 40. The picture names repeat, so
  // only their order tells the two passes apart.
  for (const int games : {0, 40}) {
    Player& player = tour.world.addPlayer(
        {.name = "Kim" + std::to_string(games),
         .display = Size{1125, 2436},
         .platform = Platform::ios,
         .account = [games](server::Account& account) { account.statistics.games = games; }});
    const auto game = Match::stage(tour.world, player);
    game->playerWhoGoingtoGuess({.gw = "house"});
    tour.shoot(player, "notch-guessing");
    game->playerWhoGoingtoDraw({.gw = "house"});
    tour.shoot(player, "notch-drawing", 2500);
  }
}

}  // namespace

void tourGame(Tour& tour) {
  shootRealTime(tour);
  shootVariants(tour);
  shootNotch(tour);
}

}  // namespace quibbel::gallery
