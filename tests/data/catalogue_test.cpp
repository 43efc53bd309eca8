/*
 * Checks the shop catalogue: its computed level tables, its lookups with their fallback values,
 * its random picks and its purchases. The catalogue works from what the profile says the player
 * owns, has earned and can spend, so a test sets up `profile()` first and then asks `catalogue()`.
 * A purchase also passes through the scripted server, whose reply decides whether the profile
 * changes and what the callback hears.
 */
#include <set>

#include "data/unlock_manager.h"
#include "tests/data/client.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CatalogueTest = DataTest;

TEST_F(CatalogueTest, TheComputedTablesMeetTheirLandmarks) {
  for (const auto& [level, xp] :
       {std::pair(10, 4600), {20, 13050}, {30, 25050}, {40, 41300}, {50, 65100}}) {
    EXPECT_EQ(catalogue().xpLevel(level).neededXP, xp);
  }
  EXPECT_EQ(catalogue().xpLevel(13).neededGames, 23);
  EXPECT_EQ(catalogue().xpLevel(33).reward, 900);
  EXPECT_EQ(catalogue().getCoinsToSkip(44), 8000);
  EXPECT_EQ(catalogue().didIgotTitleByCompleteingLevel(50), "ta");
  EXPECT_EQ(catalogue().MaximumTreasureopenedTillThisLevel(50), 20);
  EXPECT_EQ(catalogue().getAvatarDetails().size(), 59);
  EXPECT_EQ(catalogue().getAvatarIds().size(), 53);
}

TEST_F(CatalogueTest, LookupsFallBack) {
  EXPECT_EQ(catalogue().getAvatarFrame("a21"), "d2");
  EXPECT_EQ(catalogue().getAvatarFrame("a26"), "d1");
  EXPECT_EQ(catalogue().getAvatarFrame(""), "d1");
  EXPECT_EQ(catalogue().getTitleText("tz"), "NO TITLE");
  EXPECT_EQ(catalogue().getIdofDrawTool("HIGHLIGHTER"), "D8");
  EXPECT_EQ(catalogue().getIdofDrawTool("paint"), "D9");
  EXPECT_EQ(catalogue().getIdofDrawTool("eraser"), "");
}

// Each row is the experience, then the expected level, progress and maximum. A total equal to a
// threshold still belongs to the level below: 300 reads as 300 of 300 in level 1, and 301 as 1 of
// 400 in level 2.
TEST_F(CatalogueTest, ALevelBeginsOnePointPastItsThreshold) {
  const int cases[][4] = {{0, 1, 0, 300},
                          {300, 1, 300, 300},
                          {301, 2, 1, 400},
                          {65100, 49, 3000, 3000},
                          {65101, 50, 1, 65100}};
  for (const auto& row : cases) {
    profile().setstats(Json::object({{"experience", row[0]}}));
    EXPECT_THAT(row, ElementsAre(profile().getXp(), catalogue().getLvlBasedOnXp(),
                                 catalogue().getCurrentProgress(), catalogue().getMaxProgress()));
  }
}

TEST_F(CatalogueTest, PicksCoverExactlyWhatIsNotOwned) {
  // The mix of types matters: 8 to 17 are numbers and stay out of the picks, while "7" is a string
  // and does not stop the colour 7 from being picked.
  profile().setDrawTools(R"(["D7","D6","D4","D8","D9","DD","7",8,9,10,11,12,13,14,15,16,17])");
  profile().setavatar(Json::arrayOf(catalogue().getNewAndHallowAvatarIds()));
  profile().setEventsInfo(json(R"({"frames":"[\"hf1\",\"cf1\",\"cf5\"]"})"));
  profile().setLifeCount(R"({"cFrame":"hf3"})");

  std::set<std::string> picks;
  // The picks are random, so 60 rounds make it very likely that every candidate turns up at least
  // once. The set drops repeats and sorts, which is why the expected names stand in character
  // order.
  for (int i = 0; i < 60; ++i) {
    picks.insert({catalogue().getRandomToolShop(ShopTier::rare).value(),
                  std::to_string(catalogue().getRandomColorShop(ShopTier::common).value()),
                  catalogue().getRandomAvatarShop(ShopTier::epic).value(),
                  catalogue().getRandomFrameShop(ShopTier::common).value(),
                  catalogue().getRandomAvatar(), catalogue().getRandomFrame(),
                  catalogue().getRandomToolOrColor()});
  }
  EXPECT_THAT(picks, ElementsAre("18", "7", "D5", "DE", "c6", "c7", "cf6", "defAvat", "hf1", "hf2",
                                 "hf4", "hf5", "hf6", "marker"));
  EXPECT_FALSE(catalogue().getRandomToolShop(ShopTier::epic));
  EXPECT_FALSE(catalogue().getRandomCoins(ShopTier::rare));
}

TEST_F(CatalogueTest, APurchaseSucceedsOnlyWhenTheServerAgrees) {
  const auto buy = [&] { catalogue().unlockDrawToolInDB("D5", keepReply()); };
  // One coin short, the purchase is refused with a notice and no request. A request here would
  // make the first `answer()` below find two calls.
  profile().setCoinsCount(999);
  buy();
  profile().setCoinsCount(1000);
  for (const char* reply : {R"("NC")", R"({"error":1})", R"({"tools":"[\"D5\"]","coins":0})"}) {
    buy();
    EXPECT_EQ(answer(reply).body["did"], "D5");
  }
  // The four results are the attempt with 999 coins, the "NC" reply, the error and the grant. The
  // failures leave the 1000 coins alone, so the next attempt can still be sent.
  EXPECT_THAT(replies, ElementsAre(false, false, false, true));
  EXPECT_THAT(host->events, ElementsAre(HasSubstr("enough coins"), HasSubstr("enough coins"),
                                        HasSubstr("went wrong")));
  EXPECT_TRUE(catalogue().checkDrawingToolsisUnlocked("D5"));
  EXPECT_EQ(profile().getCoinsCount(), 0);
}

}  // namespace
}  // namespace quibbel::test
