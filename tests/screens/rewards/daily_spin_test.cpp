/*
 * Takes the daily reward and spins the wheel behind it, while the tests decide what the server
 * replies and how an ad ends. The fixture opens the pop-up over the hub and counts in `endings`
 * how often its closing callback runs. The reward has to be claimed before the wheel can be
 * reached, and a spin then goes through an ad and a request to the server, which picks the prize.
 * The last test needs no world and checks how a reply is turned into a named prize.
 */
#include "data/profile_manager.h"
#include "engine/device/recording_device.h"
#include "net/routes.h"
#include "screens/rewards/daily_spin_class.h"
#include "screens/rewards/spin_prize.h"
#include "server/core/context.h"
#include "tests/support/journey.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {
namespace {

constexpr auto kRefused = "Something went wrong. Please try again.";
const std::string kSpinRoute(routes::getDailySpinRewards);
const std::string kClaimRoute(routes::claimDailyReward);

class DailySpinJourney : public Journey {
 protected:
  DailySpinJourney() {
    openHub(player);
    world.advance(2000);
    DailySpinClass::new_(player.config())->createDailyRewardPopup([this] { ++endings; });
    world.advance(1000);
  }

  void reachWheel() {
    // The wheel comes up behind the claimed reward, so no test can spin before this tap. The extra
    // 1200 keep a spin from being tapped the moment the title appears.
    player.tap("Claim");
    player.waitFor("Daily Spin");
    world.advance(1200);
  }

  void spin() { player.tap("Daily Spin"); }

  Player& player = world.addPlayer({.name = "Mia"});
  int endings = 0;
};

TEST_F(DailySpinJourney, TheRewardLeadsToThreeSpinsThatStopOnTheServersPrize) {
  Json prize;
  // The server's own handler still answers, and its reply passes through unchanged. The copy of
  // the prize is needed because the server picks it, and the angle below depends on it.
  world.server().context().routes.intercept(kSpinRoute, [&](const auto&, const auto& handle) {
    Json reply = handle();
    prize = reply["rewards1"];
    return reply;
  });
  reachWheel();
  // 20 power-ups at the start and 5 for the claim.
  EXPECT_EQ(player.profile().getPowerUps(), 25);

  // Maps a prize's id to the angle at which the wheel rests. The stops lie 45 degrees apart,
  // except that 6 and 4 sit 15 degrees to either side of 5. Ten full turns come on top, so id 3
  // ends at 3600 + 225 = 3825.
  const std::map<int, double> stops = {{10, 0},  {1, 315}, {2, 270}, {3, 225}, {6, 195},
                                       {5, 180}, {4, 165}, {7, 135}, {8, 90},  {9, 45}};
  while (endings == 0) {
    const Group wheel = player.waitFor("spinnerwheel").parent();
    // After a "spin again" prize the wheel starts by itself, so a tap is made only when that flag
    // is not set.
    if (!player.profile().getSpinAgain()) spin();
    player.waitFor("you got");
    EXPECT_EQ(wheel.rotation(), 3600 + stops.at(prize["id"].asInt()));
    player.waitUntilGone("you got");
  }
  const server::Account account = player.account();
  // The prizes differ from run to run, so the profile is compared with the account and not with
  // fixed numbers.
  EXPECT_EQ(player.profile().getCoinsCount(), account.coins);
  EXPECT_EQ(player.profile().getPowerUps(), account.powerUps);
  EXPECT_EQ(player.profile().getRewards(), server::rewardsRecord(account));
  EXPECT_EQ(player.profile().getDrawTools(), server::drawingTools(account));
  EXPECT_EQ(player.profile().getFreeSpinLeftCount(), 0);
  EXPECT_EQ(endings, 1);
}

TEST_F(DailySpinJourney, SpinAgainNeedsNoAdAndDoesNotCount) {
  reachWheel();
  world.server().script(kSpinRoute, Json::object({{"spinAgain", true}}));
  spin();
  player.waitFor("spinAgain");
  EXPECT_EQ(player.profile().getFreeSpinLeftCount(), 3);

  // With ads refused, the next spin can succeed only if it asks for none. It starts without a tap,
  // so its reply is scripted before the wait, and it lowers the count from 3 to 2.
  player.device().adOutcome = AdOutcome::refused;
  world.server().script(kSpinRoute, *Json::parse(R"({"rewards1": {"id": 3}, "itemId": 12})"));
  player.waitFor("colour12");
  EXPECT_EQ(player.profile().getFreeSpinLeftCount(), 2);
  EXPECT_FALSE(player.profile().getSpinAgain());
}

TEST_F(DailySpinJourney, AFailedSpinSaysSoAndCostsNothing) {
  reachWheel();
  player.device().adOutcome = AdOutcome::silent;
  spin();
  player.tap("Okay");

  player.device().adOutcome = AdOutcome::closedEarly;
  spin();
  player.tap("Okay");

  player.device().adOutcome = AdOutcome::watched;
  world.server().script(kSpinRoute, Json::object({{"error", "busy"}}));
  spin();
  player.waitFor(kRefused);
  player.tap("Okay");
  // A silent ad, an ad closed early and a busy server have each ended in a message, and the three
  // spins are still there.
  EXPECT_EQ(player.profile().getFreeSpinLeftCount(), 3);

  // The ad that was watched still pays, and the server's count has the last word.
  player.device().adOutcome = AdOutcome::refused;
  // This error is told apart from "busy": it brings up its own text and ends the pop-up, although
  // the client still counted three spins.
  world.server().script(kSpinRoute, Json::object({{"error", "no spins left"}}));
  spin();
  player.waitFor("You have used all of today's spins.");
  EXPECT_EQ(endings, 1);
}

TEST_F(DailySpinJourney, ARefusedClaimCountsNothingUpAndCanBeTriedAgain) {
  world.server().script(kClaimRoute, Json::object({{"error", "busy"}}));
  player.tap("Claim");
  player.tap("Okay");
  // Leaves time for a balance to count up, so that 20 still on show means that nothing was added.
  world.advance(3000);
  EXPECT_TRUE(player.sees("20"));

  world.server().restore(kClaimRoute);
  player.tap("Claim");
  player.tap("resignup");
  world.advance(5000);
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(player.sees("25"));
}

using DailyRewardOfGroupB = Journey;

TEST_F(DailyRewardOfGroupB, OpensWithTheHubAndIsNotOfferedAgainOnItsOtherSide) {
  world.group = "B";
  Player& player = world.addPlayer({.name = "Mia"});
  openDailyReward(player);
  player.tap("Claim");
  player.waitFor("Daily Spin");
  player.tap("resignup");
  player.tap("Realtime");
  player.waitFor("Daily Spin");
  // The other side of the hub goes straight to the wheel. A second claim would also have raised
  // the 25 power-ups to 30.
  EXPECT_FALSE(player.sees("Claim"));
  EXPECT_EQ(player.account().powerUps, 25);
}

TEST(SpinPrize, IsNamedAfterItsItem) {
  // A tool is named after its item, so D7 becomes "paintroller", while a crayon, an avatar and
  // coins keep the name in the reply. The value is the text to show: empty for a tool or crayon, a
  // word for an avatar, the amount for coins, which come without an item id.
  const struct {
    const char* reply;
    const char* name;
    const char* value;
  } cases[] = {
      {R"({"rewards1": {"name": "tool", "id": 1, "value": 0}, "itemId": "D7"})", "paintroller", ""},
      {R"({"rewards1": {"name": "crayon", "id": 1}, "itemId": "D4"})", "crayon", ""},
      {R"({"rewards1": {"name": "avatar", "id": 8}, "itemId": "n15"})", "avatar", "Avatar"},
      {R"({"rewards1": {"name": "coin", "id": 99, "value": 200}})", "coin", "200"},
  };
  for (const auto& expected : cases) {
    const auto prize = rewards::SpinPrize::of(*Json::parse(expected.reply));
    EXPECT_EQ(prize.name, expected.name);
    EXPECT_EQ(prize.value, expected.value);
  }
}

}  // namespace
}  // namespace quibbel::test
