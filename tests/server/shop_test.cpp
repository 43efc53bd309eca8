/*
 * Checks that the server decides what goods cost, what a spin wins and when an achievement pays,
 * whatever the client claims. The tests buy, spin and claim through requests, then compare the
 * replies with the stored account. Several expected amounts rest on the 3000 coins that a new
 * account starts with.
 */
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

using ShopTest = ServerTest;

TEST_F(ShopTest, SellsOnlyItsOwnGoodsAtItsOwnPrices) {
  Player& player = addPlayer();
  // These leave the price out, state a wrong or negative one, or ask for coins or hints outright.
  // A price of -700, if simply subtracted, would add 700 coins.
  const std::pair<const char*, const char*> refused[] = {
      {"updateAvatars", R"({"avatarId": "n2"})"},
      {"updateAvatars", R"({"avatarId": "n2", "coinsToMinus": 1})"},
      {"updateFrame", R"({"fid": "nothing"})"},
      {"updateDrawingToolsByToolsId", R"({"toolId": 19})"},
      {"updatePowerUps", R"({"powerUps": 2, "coinsToMinus": -700})"},
      {"updateHints", R"({"hints": 5})"},
      {"updateCoins", R"({"coins": 1000000})"},
  };
  for (const auto& [name, body] : refused) {
    EXPECT_TRUE(player.keyed(std::string("dataBaseHandler.") + name, *Json::parse(body))["error"])
        << body;
  }

  const auto buyTool = [&](const char* id, int price) {
    return player.keyed("dataBaseHandler.updateDrawingToolsByToolsId",
                        Json::object({{"toolId", id}, {"coinsToMinus", price}}));
  };
  // 3000 - 2000 leaves 1000. Buying the same tool again changes nothing, where a second charge
  // would give -1000.
  EXPECT_EQ(buyTool("D7", 2000)["coins"], Json(1000));
  EXPECT_EQ(buyTool("D7", 2000)["coins"], Json(1000));
  // 1500 is more than the 1000 left. This refusal is a bare string, not an object with an error.
  EXPECT_EQ(buyTool("D4", 1500), Json("NC"));
}

TEST_F(ShopTest, EachDailyRewardBringsThreeSpinsThatPayWhatTheWheelShows) {
  Player& player = addPlayer();
  // Maps a reward's id to the field of the account that it raises and by how much. Rewards with
  // other ids are not checked for an amount.
  const std::map<int, std::pair<int Account::*, int>> amounts = {
      {10, {&Account::coins, 200}},
      {2, {&Account::powerUps, 5}},
      {7, {&Account::freeHints, 3}},
      {9, {&Account::freeExtensions, 2}}};
  for (int day = 0; day < 40; ++day) {
    // Makes the daily reward due again at once, so forty rounds need no waiting.
    server().editAccount(player.uid, [](Account& account) { account.dailyRewardAt = 0; });
    player.keyed("dataBaseHandler.claimDailyReward");
    for (int spins = 0; spins < 3;) {
      const Account before = accountOf(player);
      const Json reply = player.keyed("dataBaseHandler.getDailySpinRewards");
      ASSERT_FALSE(reply["error"]);
      // A spin that grants another does not use up one of the three, so a round may take more than
      // three requests.
      if (!reply["spinAgain"]) ++spins;
      if (const auto won = amounts.find(reply["rewards1"]["id"].asInt()); won != amounts.end()) {
        const auto [stock, amount] = won->second;
        EXPECT_EQ(accountOf(player).*stock, before.*stock + amount);
      }
      // Compared with the account as it was before the spin, since a tool just won is in it
      // afterwards.
      EXPECT_FALSE(drawingTools(before).contains(reply["itemId"]));
    }
    EXPECT_TRUE(player.keyed("dataBaseHandler.getDailySpinRewards")["error"]);
  }
}

TEST_F(ShopTest, AnAchievementIsPaidOnceAndOnlyWhenReached) {
  Player& player = addPlayer();
  for (int share = 0; share < 3; ++share) player.request("gameHandler.shareGame");
  // The claim says that 999 was reached, but the server must go by the three shares that it
  // counted.
  const auto claim = [&](const char* category, int key) {
    return player.request("gameHandler.claimReward",
                          Json::object({{"rewardId", category}, {"key", key}, {"curntVal", 999}}));
  };
  EXPECT_EQ(claim("SHARE", 28), Json::object({{"reward", 200}, {"powerUps", 1}, {"hearts", 1}}));
  // Key 28 has just been paid, and the other keys are refused in spite of the claimed 999.
  for (const int key : {28, 29, 1, 0, 34}) EXPECT_TRUE(claim("SHARE", key)["error"]) << key;
  // 3000 + 200: neither the shares themselves nor the refused claims paid anything.
  EXPECT_EQ(accountOf(player).coins, 3200);
}

}  // namespace
}  // namespace quibbel::server::test
