#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "net/routes.h"
#include "screens/game/game_class.h"
#include "screens/game_scene_params.h"
#include "screens/scenes.h"
#include "screens/turns/turn_based_class.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using LetterTilesJourney = Journey;

TEST_F(LetterTilesJourney, AWrongWordIsWipedAroundTheHintAndTheRightOneIsSent) {
  Player& player = world.addPlayer({.name = "Ann", .language = "en"});
  gotoGameScene(player.config(), {});
  world.advance(500);
  const Group view = player.engine().scenes().scene(GAME_SCENE)->view();
  gameClass::new_(player.config(), {.group = view, .turnBased = true, .game_id = 1})
      ->playerWhoGoingtoGuess({.gw = "ice cream", .guesserName = "Bob"});
  player.tapAt({540, 900});
  player.tap("Keyboard");
  EXPECT_TRUE(player.sees("You are guessing Bob's drawing"));

  // The server counts the blank, which has no tile.
  world.server().script(std::string(routes::hint), Json::object({{"i", 6}, {"ch", "r"}}));
  player.tap("hintup");
  world.advance(1200);
  player.type("icecxxx");
  player.waitFor("Try Again!");
  player.waitUntilGone("Try Again!");
  EXPECT_TRUE(player.sees("R"));
  EXPECT_FALSE(player.sees("I"));

  world.server().script(std::string(routes::patternGuessCheck),
                        Json::object({{"guessed", true}, {"rewardCoin", 7}, {"gw", "ice cream"}}));
  player.type("Ice ceam");
  player.waitFor("Correct!");
  player.waitUntil("the result",
                   [&] { return turnBasedClass::getinstance(player.config()) != nullptr; });
  EXPECT_EQ(player.profile().getTurnBasedFlowCount(), 1);
}

}  // namespace
}  // namespace quibbel::test
