#include "screens/rewards/achievements.h"

#include "data/profile_manager.h"
#include "net/routes.h"
#include "server/core/account.h"
#include "tests/support/journey.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {
namespace {

const std::string kClaimRoute(routes::claimReward);

class AchievementsJourney : public Journey {
 protected:
  AchievementsJourney() {
    openHub(player);
    player.tap("achievementup");
    player.waitFor("ACHIEVEMENTS");
  }

  void expectBalances(int coins, int powerUps) const {
    EXPECT_EQ(player.account().coins, coins);
    EXPECT_EQ(player.profile().getCoinsCount(), coins);
    EXPECT_EQ(player.account().powerUps, powerUps);
    EXPECT_EQ(player.profile().getPowerUps(), powerUps);
  }

  Player& player =
      world.addPlayer({.name = "Mia", .account = [](auto& it) { it.statistics.games = 100; }});
};

TEST_F(AchievementsJourney, EachLevelIsClaimedOnceInItsTurn) {
  for (const char* title : {"Novice Gamer", "Game Hobbyist", "Addictive Gamer"}) {
    player.waitFor(title);
    player.tap("Claim");
    world.advance(500);
  }
  EXPECT_TRUE(player.sees("COMPLETED"));
  EXPECT_FALSE(player.sees("Claim"));
  expectBalances(3000 + 6200, 20 + 16);

  player.pressBack();
  EXPECT_FALSE(player.sees("ACHIEVEMENTS"));
  EXPECT_FALSE(player.config().globals.destroyAchievement);
  EXPECT_TRUE(player.sees("9200"));
}

TEST_F(AchievementsJourney, AFailedClaimEndsItsWaitAndALostReplyIsMadeGood) {
  world.server().script(kClaimRoute, Json::object());
  player.tap("Claim");
  player.tap("Okay");
  expectBalances(3000, 20);

  world.server().drop(kClaimRoute, true);
  player.tap("Claim");
  player.tap("Okay");
  player.waitFor("Game Hobbyist");
  expectBalances(3200, 21);
}

TEST(Achievements, TheNearestLevelDependsOnTheseStatisticsAlone) {
  const std::pair<const char*, int> cases[] = {
      {R"({"gamesCount": 19, "hintCount": 3, "completedAchievements": ["1", "x", 40]})", 16},
      {R"({"gamesCount": 19, "hintCount": 2, "completedAchievements": [1]})", 2},
      {R"({"gamesCount": 19, "hintCount": 3})", 1},
      {R"({"gamesCount": 200, "completedAchievements": [3]})", 33},
      {"{}", 33},
  };
  for (const auto& [stats, key] : cases) {
    EXPECT_EQ(nearestLevel(*Json::parse(stats)).key, key) << stats;
  }
}

}  // namespace
}  // namespace quibbel::test
