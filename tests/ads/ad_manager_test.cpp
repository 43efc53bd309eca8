/*
 * Drives an AdManager against a recording device whose outcome and duration the tests choose. Each
 * request gets a callback that turns its report into a word in `reports`, while the profile's
 * flags and the number of children on the stage show what happens meanwhile. A test normally calls
 * start() first, then sets the profile, makes a request and advances time until the ad has ended.
 */
#include "screens/rewards/ad_manager.h"

#include "core/tutti.h"
#include "engine/device/recording_device.h"
#include "engine/io/preferences.h"
#include "engine/scene/stage.h"
#include "tests/data/client.h"
#include "ui/texture_manager.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;

class AdTest : public DataTest {
 protected:
  AdTest() {
    config.libs.TEXTURE_MANAGER.set(std::make_shared<textureManager>(config));
    config.class_.APP_TUTTI.set(std::make_shared<Tutti>(config));
    profile().setstats(json(R"({"gamesCount":6})"));
  }

  void start() {
    ads.customInit();
    advance();
  }
  AdCallback keepReport() {
    return [this](const AdReport& report) {
      // Shown is asked first, so a report that is both shown and earned is kept as "shown";
      // "granted" means a reward without an ad.
      reports.emplace_back(report.shown() ? "shown" : report.earned() ? "granted" : "none");
    };
  }
  bool isVeiled() { return engine.stage().root().numChildren() > bareStage; }

  RecordingDevice& device = static_cast<RecordingDevice&>(engine.device());
  // Counted before `ads` is constructed, because members are initialised in the order they are
  // declared; whatever is added to the root later counts as the veil.
  const int bareStage = engine.stage().root().numChildren();
  bool inGame = false;
  AdManager ads{config, [this] { return inGame; }};
  std::vector<std::string> reports;
};

// The first two requests come before customInit. The next ones fail for being in a game or
// premium, and the simulator grants the reward with no ad, so the device is not asked at all.
TEST_F(AdTest, RequestsThatCannotShowAnAdEndAtOnce) {
  ads.showInterstitial(keepReport());
  ads.showRewardVideo(keepReport());
  start();
  inGame = true;
  ads.canShowInterstitial(false, keepReport());
  profile().setIsPremium(true);
  ads.showInterstitial(keepReport());
  ads.canShowInterstitial(true, keepReport());
  settings.platform = Platform::simulator;
  ads.showRewardVideo(keepReport());

  EXPECT_THAT(reports, ElementsAre("none", "none", "none", "none", "granted"));
  EXPECT_EQ(device.interstitialsAsked + device.rewardsAsked, 0);
  EXPECT_FALSE(isVeiled());
}

TEST_F(AdTest, TheTurnBasedGateNeedsOneFlowAndTheRightDrawing) {
  start();
  // Replaces the gamesCount of 6 from the constructor, so the rows run on empty stats.
  profile().setstats(Json::object());
  const struct {
    int flows, drawings, frequency;
    const char* outcome;
  } cases[] = {{1, 0, 1, "shown"}, {0, 0, 1, "none"}, {2, 0, 1, "none"},
               {1, 4, 2, "shown"}, {1, 5, 2, "none"}, {1, 0, 0, "none"}};
  for (const auto& row : cases) {
    profile().setTurnBasedFlowCount(row.flows);
    profile().setFrequentlyTurnBasedAdsShown(row.frequency);
    engine.preferences().save("turnBasedDrawingCount", row.drawings);
    ads.canShowInterstitial(true, keepReport());
    advance(1200);
    // The exchange empties `reports` for the next row, and the pointer difference prints the index
    // of a failing row.
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(row.outcome)) << &row - cases;
  }
}

TEST_F(AdTest, AnInterstitialKeepsTheFlagsAndTheVeilInStep) {
  start();
  profile().setTurnBasedFlowCount(1);
  ads.showInterstitial(keepReport(), "endGame_screen");
  EXPECT_TRUE(isVeiled() && profile().getIsAdShowing() && profile().getFaceNGmailIsLive());
  advance(1200);
  EXPECT_FALSE(isVeiled() || profile().getIsAdShowing());
  EXPECT_TRUE(profile().getFaceNGmailIsLive());
  EXPECT_EQ(profile().getTurnBasedFlowCount(), 0);

  // The device now gives no answer, so the manager itself has to end the wait within 5100 ms, lift
  // the veil and report "none".
  device.adOutcome = AdOutcome::silent;
  ads.showInterstitial(keepReport());
  advance(5100);
  EXPECT_FALSE(isVeiled() || profile().getIsAdShowing() || profile().getFaceNGmailIsLive());
  EXPECT_THAT(reports, ElementsAre("shown", "none"));
}

TEST_F(AdTest, OnlyAWatchedVideoSparesTheNextInterstitial) {
  start();
  profile().setInterAdsExp(true);
  device.adOutcome = AdOutcome::closedEarly;
  ads.watchVideo({.place = "shop", .onConnected = keepReport()});
  EXPECT_TRUE(profile().getFaceNGmailIsLive());
  advance(5200);
  EXPECT_FALSE(profile().getDontShowInterAds());

  // The veil gives up on a long video, but the reward still comes.
  device.adOutcome = AdOutcome::watched;
  // After 20100 ms the veil is gone though the video still runs; the further 2100 ms pass its end
  // at 21000.
  device.adDuration = 21000;
  ads.watchVideo({.place = "shop", .onConnected = keepReport()});
  advance(20100);
  EXPECT_FALSE(isVeiled());
  advance(2100);
  EXPECT_THAT(reports, ElementsAre("none", "shown"));
  EXPECT_TRUE(profile().getDontShowInterAds());
  EXPECT_FALSE(profile().getFaceNGmailIsLive());
}

}  // namespace
}  // namespace quibbel::test
