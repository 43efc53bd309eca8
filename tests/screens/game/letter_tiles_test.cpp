/*
 * Plays the guessing side of a turn-based game on letter tiles. The match is staged with a known
 * word, and the replies to hints and guesses are scripted before the tap or the last letter that
 * asks for them. One journey goes from a wrong word to the result, the other uses up the hints.
 */
#include "data/profile_manager.h"
#include "net/routes.h"
#include "screens/game/game_class.h"
#include "screens/turns/turn_based_class.h"
#include "server/core/account.h"
#include "tests/support/journey.h"
#include "tests/support/match.h"

namespace quibbel::test {
namespace {

using LetterTilesJourney = Journey;

TEST_F(LetterTilesJourney, AWrongWordIsWipedAroundTheHintAndTheRightOneIsSent) {
  Player& player = world.addPlayer({.name = "Ann", .language = "en"});
  Match::stage(world, player, {.turnBased = true, .game_id = 1})
      ->playerWhoGoingtoGuess({.gw = "ice cream", .guesserName = "Bob"});
  player.tapAt({540, 900});
  player.tap("Keyboard");
  EXPECT_TRUE(player.sees("You are guessing Bob's drawing"));

  // The server counts the blank, which has no tile.
  world.server().script(std::string(routes::hint), Json::object({{"i", 6}, {"ch", "r"}}));
  // The position counts from 1: in "ice cream" the r is the sixth character but stands on the
  // fifth of eight tiles.
  player.tap("hintup");
  world.advance(1200);
  // Seven letters fill the tiles that the hint left free, and the full row is judged at once.
  player.type("icecxxx");
  player.waitFor("Try Again!");
  player.waitUntilGone("Try Again!");
  EXPECT_TRUE(player.sees("R"));
  EXPECT_FALSE(player.sees("I"));

  world.server().script(std::string(routes::patternGuessCheck),
                        Json::object({{"guessed", true}, {"rewardCoin", 7}, {"gw", "ice cream"}}));
  // The r is left out because its tile is filled. The capital and the blank do no harm.
  player.type("Ice ceam");
  player.waitFor("Correct!");
  player.waitUntil("the result",
                   [&] { return turnBasedClass::getinstance(player.config()) != nullptr; });
  EXPECT_EQ(player.profile().getTurnBasedFlowCount(), 1);
}

TEST_F(LetterTilesJourney, AdsBringOneHintBeyondTheLimitAndNoMore) {
  Player& player =
      world.addPlayer({.name = "Ann", .language = "en", .account = [](server::Account& account) {
                         account.powerUps = 2;
                       }});
  Match::stage(world, player, {.turnBased = true, .game_id = 1})
      ->playerWhoGoingtoGuess({.gw = "cat", .guesserName = "Bob"});
  player.tap("Tap to Guess!");
  // The server's count goes from 1 to 0, and only then does the button for an ad take the place of
  // the hint.
  for (const int left : {1, 0}) {
    world.server().script(std::string(routes::hint),
                          Json::object({{"i", 1}, {"ch", "c"}, {"totalPowerups", left}}));
    player.tap("hintup");
    world.advance(1200);
  }
  player.tap("adhintup");
  player.tap("Congratulations!");
  // The hint from the ad is the last one: the button turns grey and no further ad is offered.
  player.waitFor("grey hintup");
  EXPECT_FALSE(player.sees("adhintup"));
}

}  // namespace
}  // namespace quibbel::test
