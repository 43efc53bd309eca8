/*
 * Opens the old hub for a player with five games and checks claims, the refreshed game list, the
 * daily reward and the way into a room. Replies are scripted on the server where a test needs a
 * particular one, and restored to get the real handling back.
 */
#include "data/profile_manager.h"
#include "net/routes.h"
#include "screens/hub/game_list.h"
#include "server/core/account.h"
#include "tests/support/dormant.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

class LegacyHub : public Journey {
 protected:
  void open() {
    openLegacyHub(player);
    // A due reward lies over the hub and has to be collected first, but it is not there each time.
    if (player.sees("collectup")) player.tap("collectup");
    player.waitFor("View all");
  }

  Player& player = world.addPlayer(
      {.name = "Mia", .account = [](auto& account) { account.statistics.games = 5; }});
};

TEST_F(LegacyHub, AClaimPaysOnlyWhenGrantedAndThenDrawsTheNextLevel) {
  open();
  const int coins = player.profile().getCoinsCount();
  const std::string route(routes::claimReward);
  // Names a reward but does not grant it, so the coins must stay as they are.
  world.server().script(route, Json::object({{"reward", 500}}));
  player.tap("Claim");
  world.advance(500);
  EXPECT_EQ(player.profile().getCoinsCount(), coins);

  world.server().restore(route);
  player.tap("Claim");
  player.waitFor("5/20");
  EXPECT_GT(player.profile().getCoinsCount(), coins);
  // The shown balance has to be the server's, not one added up on the device.
  EXPECT_EQ(player.profile().getCoinsCount(), player.account().coins);
}

TEST_F(LegacyHub, TheListIsRefreshedAndHomeRemovesTheHub) {
  open();
  player.waitFor("Ongoing games should be shown here");
  world.server().script(std::string(routes::gameWorldList),
                        Json::object({{"gameList", Json::array({"Wolkenkratzer9"})}}));
  // Just over thirty seconds, enough for the list to be fetched again without a tap.
  world.advance(30'500);
  EXPECT_TRUE(player.seesPart("Wolkenkratz"));
  player.tap("homeup");
  EXPECT_FALSE(gameList::getInstance(player.config()));
}

TEST_F(LegacyHub, ADueRewardIsOfferedBehindThePromotionAndQuickGameJoinsARoom) {
  // Two days later the next reward is due; the restart makes the player sign in afresh.
  world.skip(48 * 3'600'000.0);
  player.restart();
  player.profile().setShowLumbro(true);
  const int powerUps = player.profile().getPowerUps();
  openLegacyHub(player);
  player.tap("collectup");
  player.waitFor("Next in");
  EXPECT_GT(player.profile().getPowerUps(), powerUps);
  EXPECT_FALSE(gameList::getInstance(player.config())->lumbroPopUpOpen);
  player.tap("Quick Game");
  player.waitUntil("a seat", [this] { return player.isSeated(); });
}

}  // namespace
}  // namespace quibbel::test
