/*
 * Checks the seasonal event tracks, first the level arithmetic by itself and then whole journeys
 * of one player. A journey scripts the server's reply for a route, opens a track at an older
 * position and compares what the screen shows with what the profile holds. The reply has to be
 * scripted before the opening or the tap that asks for it.
 */
#include "data/profile_manager.h"
#include "net/routes.h"
#include "tests/support/dormant.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

constexpr auto kRefused = "Something went wrong. Please try again.";

class Tracks : public Journey {
 protected:
  void answer(std::string_view route, Json reply) {
    world.server().script(std::string(route), std::move(reply));
  }
  // Adds the level and the games to whatever the reply already carries, so a test can pass a
  // reward along with the new count.
  void countAs(int level, int games, Json reply = Json::object()) {
    answer(routes::updateChristmasDetails,
           reply.set("christLevel", level).set("christNoOfGames", games));
  }

  Player& player = world.addPlayer({.name = "Mia"});
};

TEST(EventLevels, TheLadderHoldsAHundredGamesAndTakesAnyNumbers) {
  EXPECT_EQ(stripPosition({1, 0}), 1);
  EXPECT_EQ(stripPosition({3, 1}), 7);
  // The sum reads as 100 games, 25 completed levels and 1 for the start, where {1, 0} stands.
  EXPECT_EQ(stripPosition({26, 0}), 100 + 25 + 1);
  // Numbers far outside the ladder have to end at the start and must not overflow.
  EXPECT_EQ(stripPosition({-7, 2'000'000'000}), 1);
  EXPECT_EQ(eventLevels(Season::christmas)[21].reward, "Coinsx10000");
  EXPECT_EQ(eventLevels(Season::halloween)[20].fid, "hf6");
}

TEST_F(Tracks, ACompletedLevelRevealsItsFrameWhichIsTickedOnlyWhenConfirmed) {
  player.profile().setcurrentavatar("c1");
  countAs(5, 0, Json::object({{"reward", "Frame"}, {"val", "cf1"}}));
  openTrack(player, Season::christmas, {4, 2});
  player.waitFor("+1");
  // A refusal has to leave the button in place, since the same button is tapped again below.
  answer(routes::updateSkinAndFrame, Json::object({{"suc", false}}));
  player.tap("Apply");
  player.waitFor(kRefused);
  player.tap("Okay");

  answer(routes::updateSkinAndFrame, Json::object({{"suc", true}}));
  player.tap("Apply");
  world.advance(300);
  EXPECT_FALSE(player.sees("Apply"));
  EXPECT_EQ(player.profile().getCurrentFrame(), "cf1");
  EXPECT_EQ(player.profile().getChristmasDetails(), (EventProgress{5, 0}));
}

TEST_F(Tracks, ACountIsStoredThoughTheTrackHasGoneAndAnErrorShowsNoStep) {
  const int hints = player.profile().getRewards()["hintCount"].asInt();
  countAs(3, 0, Json::object({{"reward", "Hintx2"}}));
  // The track is destroyed before time moves on, so the reply finds no screen and has to reach the
  // profile without one.
  openTrack(player, Season::christmas, {2, 1})->destroy();
  world.advance(500);
  EXPECT_EQ(player.profile().getChristmasDetails(), (EventProgress{3, 0}));
  EXPECT_EQ(player.profile().getRewards()["hintCount"].asInt(), hints + 2);

  answer(routes::updateChristmasDetails, Json::object({{"code", 500}}));
  openTrack(player, Season::christmas, {1, 0});
  // The step must stay away for the whole 3000, so running out of time is the success here.
  EXPECT_FALSE(world.advanceUntil([this] { return player.sees("+1"); }, 3000));
}

TEST_F(Tracks, FreeVipCallsItsCreatorOnlyWhenTheServerGrantsIt) {
  int activated = 0;
  countAs(26, 0, Json::object({{"reward", "FreeVip"}, {"val", "FREEVIP"}}));
  player.profile().setcurrentavatar("c7");
  openTrack(player, Season::christmas, {25, 5}, {}, [&activated] { ++activated; });
  player.waitFor("shineh");
  answer(routes::getFreeVip, Json::object({{"code", 500}}));
  player.tap("Apply");
  player.waitFor(kRefused);
  player.tap("Okay");
  EXPECT_EQ(activated, 0);

  // A reply without an error code counts as the grant.
  answer(routes::getFreeVip, Json::object());
  player.tap("Apply");
  world.advance(2500);
  EXPECT_EQ(activated, 1);
}

TEST_F(Tracks, TheHalloweenThemeSwitchesOnAndOff) {
  int changes = 0;
  player.profile().setcurrentavatar("hw1");
  answer(routes::updateSkinAndFrame, Json::object({{"suc", true}}));
  // The order matters: the second pass finds the skin that the first one applied, and so offers
  // the button that takes it off.
  for (const auto& [button, skin] : {std::pair{"applyup", "hw1"}, {"changeup", "def"}}) {
    const auto track = openTrack(player, Season::halloween, {26, 0}, [&changes] { ++changes; });
    EXPECT_FALSE(christmasClass::getInstance(player.config()));
    player.tap(button);
    world.advance(2500);
    EXPECT_EQ(player.profile().getCurrentSkin(), skin);
    track->destroy();
  }
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace quibbel::test
