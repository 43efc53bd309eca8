// The two reward screens, the offer decider and the watch-and-claim offer.
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "net/routes.h"
#include "screens/results/reward_anim.h"
#include "screens/results/reward_anim2.h"
#include "screens/results/watch_and_claim.h"
#include "server/core/account.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using results::watchClaimDetails;
using Kind = watchClaimDetails::Kind;
using testing::Contains;
using testing::ElementsAre;

// Callbacks are recorded in two ways: closes counts how often a screen reports that it is
// finished, and outcomes lists whether an offer was claimed. Both catch a callback that runs too
// often as well as one that is missing.
class Rewards : public Journey {
 protected:
  // The position is taken once, before the first tap, since the button may be gone by the second.
  // The clock does not move between the taps, so both arrive before any closing animation can run.
  void pressTwice(const std::string& label) {
    const Point at = player.waitFor(label).contentBounds().centre();
    player.tapAt(at);
    player.tapAt(at);
    world.advance(500);
  }

  void offer(const watchClaimDetails& prize) {
    results::showOtherPopups(player.config(), player.engine().stage().root(), prize,
                             [this](bool claimed) { outcomes.push_back(claimed); });
  }
  /// The button never comes to rest.
  void claim() { player.tapAt(player.waitFor("videoclaimup").position()); }
  // A prize is tied to a game played, so the server refuses a claim when no new game has been
  // counted for it.
  void countAnotherGame() {
    world.server().editAccount(player.uid(), [](auto& account) { ++account.statistics.games; });
  }

  Player& player = world.addPlayer({.name = "Mia", .language = "en"});
  // The sums expected below come from these numbers: coins 1000 + 100 + 40 = 1140, trophies 70 + 6
  // = 76 and power-ups 11 + 3 = 14.
  const rewardScreenParams won{.rank = 2,
                               .coin = 100,
                               .trophy = 6,
                               .addedXp = 500,
                               .curLvl = 50,
                               .myCoinCount = 1000,
                               .myTrophyCount = 70,
                               .powerUpsCount = 11,
                               .isLevelUp = true,
                               .coinsLvl = 40,
                               .powerUpsLvl = 3};
  int closes = 0;
  std::vector<bool> outcomes;
};

TEST_F(Rewards, ALevelsBonusComesOnTopAndContinueActsOnce) {
  rewardAnim2::new_(player.config(), won, [this] { ++closes; });
  player.waitFor("XP");
  // Both the present and the next level read 50, where a lower level would show two different
  // numbers.
  EXPECT_EQ(player.findAll("50").size(), 2U) << "there is no level above the top one";
  EXPECT_FALSE(player.sees("heartsbase"));
  player.waitFor("continueup");
  for (const char* text : {"2nd", "1140", "76", "14", " +40", " +3"}) {
    EXPECT_TRUE(player.sees(text)) << text;
  }
  pressTwice("continueup");
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(rewardAnim2::getInstance(player.config()));
}

// This screen leaves the level's 40 coins out of its total, so it shows 1000 + 100 = 1100, with 11
// + 2 = 13 hearts. It waits for a tap after a game, but closes by itself when shown for a level.
TEST_F(Rewards, TheOlderScreenWaitsForOkayAfterAGameButNotAfterALevel) {
  rewardAnimParams params{.game = won, .isreward = true, .myHeartsCount = 11, .hearts = 2};
  rewardAnim::new_(player.config(), params, [this] { ++closes; });
  player.waitFor("Okay");
  for (const char* text : {"2nd", "1100", "76", "13"}) EXPECT_TRUE(player.sees(text)) << text;
  pressTwice("Okay");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(player.profile().getLocalGamesCount(), 1);

  params.isreward = false;
  params.heartLvl = 4;
  rewardAnim::new_(player.config(), params, [this] { ++closes; });
  // The hearts for the level come on top of the earlier ones: 11 + 2 + 4 = 17.
  player.waitFor("17");
  player.waitFor("playup");
  EXPECT_EQ(closes, 2);
}

// With the switch off, a turn-based game calls back at once. Any other game still gets the shop,
// so the count stays at 1 until that is closed, and closing it with two taps counts once.
TEST_F(Rewards, OnlyATurnBasedGameCanGoWithoutTheShop) {
  player.profile().setEndGamePopupTBRewardAd(Json::object({{"switch", false}}));
  const auto decide = [this](bool turnBased) {
    endGamePopups::new_(player.config())->popupsDecider({turnBased}, [this](bool) { ++closes; });
  };
  decide(true);
  EXPECT_EQ(closes, 1);
  decide(false);
  EXPECT_EQ(closes, 1);
  pressTwice("closeadup");
  EXPECT_EQ(closes, 2);
}

TEST_F(Rewards, EveryKindOfPrizeIsGrantedAndKept) {
  for (const auto& [prize, line] : std::vector<std::pair<watchClaimDetails, std::string>>{
           {{Kind::avatar, "n3", "n3"}, "You unlocked a new Avatar"},
           {{Kind::frame, "hf2", "hf2"}, "You unlocked a new Frame"},
           {{Kind::tool, "D4", "crayon"}, "You unlocked CRAYON tool"},
           {{Kind::tool, "DE", "colorpack2"}, "You unlocked COLOR PACK 2"},
           {{Kind::swap, "", "wordswap"}, "You got 5 free WORD SWAPs"}}) {
    // Needed before each offer, as the server would otherwise refuse the claim.
    countAnotherGame();
    offer(prize);
    claim();
    player.tap(line);
  }
  // The parentheses make this five times true; braces would make a list of two values.
  EXPECT_EQ(outcomes, std::vector(5, true));
  // The first pass reads the profile as the claims left it, the second after a restart, so a prize
  // held in memory alone would fail there.
  for (int start = 0; start < 2; ++start) {
    EXPECT_THAT(player.profile().getavatar(), Contains("n3"));
    EXPECT_EQ(player.profile().getCurrentFrame(), "hf2");
    EXPECT_TRUE(player.profile().getDrawTools().contains("D4"));
    EXPECT_TRUE(player.profile().getDrawTools().contains(18));
    EXPECT_EQ(player.profile().getRewards()["swapWordCount"].asInt(), 5);
    player.restart();
  }
}

// Three ways to get nothing: the ad is closed early, the server refuses because no game was
// counted, and the server sends an empty reply. The offer stays open after each, so a single false
// is recorded when it is finally closed.
TEST_F(Rewards, NoCongratulationsWithoutAnAdOrWhenTheServerRefuses) {
  offer({Kind::hint, "", "hint"});
  for (const AdOutcome outcome : {AdOutcome::closedEarly, AdOutcome::watched}) {
    player.device().adOutcome = outcome;
    claim();
    player.tap("Okay");
    EXPECT_FALSE(player.sees("Congratulations!"));
  }
  world.server().script(std::string(routes::endGameWatchAndClaimRewards), Json::object());
  claim();
  player.tap("Okay");
  player.tap("closeadup");
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_EQ(player.account().freeHints, 0) << "no game has been played for it";
}

// Once all the tools are owned, the choice must fall on the consumable prizes. Sixty draws are
// gathered in a set, which drops repeats and sorts the ids, so they can be compared in a fixed
// order.
TEST_F(Rewards, APlayerWithEveryToolIsNeverOfferedNothing) {
  player.profile().setDrawTools(Json::arrayOf(Catalogue::getToolsForReward()));
  std::set<std::string> prizes;
  for (int i = 0; i < 60; ++i) prizes.insert(results::getTheWatchAdsDetails(player.config()).f_Id);
  EXPECT_THAT(prizes, ElementsAre("hint", "timeextend", "wordswap"));
}

TEST_F(Rewards, TheServerDoublesOnlyWhatTheGamePaidAndOnlyOnce) {
  const int before = player.account().coins;
  // The server keeps its own record of what may be doubled. The client asks for 9000 twice, but
  // receives the recorded 70, and the second request adds nothing.
  world.server().editAccount(player.uid(), [](auto& account) { account.doubleable.coins = 70; });
  for (int i = 0; i < 2; ++i) {
    player.config().class_.DATABASE_HANDLER->doubleCoinsAndHearts(
        Json::object({{"numberOfCoinsToGift", 9000}}));
  }
  world.advance(500);
  EXPECT_EQ(player.account().coins, before + 70);
}

}  // namespace
}  // namespace quibbel::test
