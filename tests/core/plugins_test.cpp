/*
 * Drives ad and reminder wrappers against a recording device whose behaviour the tests set
 * beforehand. A test makes its calls, advances the runtime so that pending callbacks can run, then
 * compares the collected answers or the device's records.
 */
#include <gmock/gmock.h>

#include "core/firebase.h"
#include "core/tutti.h"
#include "tests/core/fixture.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public CoreTest {
 protected:
  void initialise() {
    ads.init({});
    advance(100);
  }

  Tutti ads{config};
  std::vector<bool> answers;
  Tutti::Answer note = [this](bool answer) { answers.push_back(answer); };
};

TEST_F(AdsTest, NothingIsShownUntilAnInitialisationHasSucceeded) {
  // The failed first round gives both false answers, one from init and one from the refused
  // reward; the second gives the true, and the third init adds none.
  for (const bool succeeds : {false, true, true}) {
    device->adsInitSucceeds = succeeds;
    ads.init(note);
    advance(100);
    if (!succeeds) ads.showReward(note);
  }
  EXPECT_THAT(answers, ElementsAre(false, false, true));
  EXPECT_EQ(device->rewardsAsked, 0);
}

TEST_F(AdsTest, EachOutcomeIsAnsweredOnceAndInTime) {
  struct Case {
    AdOutcome outcome;
    void (Tutti::*show)(Tutti::Answer);
    bool answer;
    int time;
  };
  constexpr int kSlack = 200;
  initialise();
  device->adDuration = 8000;
  // A silent ad is given up at 5000, before its 8000 could pass; a reward closed early is answered
  // at 11000, 3000 later than a watched one.
  for (const Case& each : {Case{AdOutcome::watched, &Tutti::showInterstitial, true, 8000},
                           Case{AdOutcome::silent, &Tutti::showInterstitial, false, 5000},
                           Case{AdOutcome::refused, &Tutti::showInterstitial, false, 0},
                           Case{AdOutcome::watched, &Tutti::showReward, true, 8000},
                           Case{AdOutcome::closedEarly, &Tutti::showReward, false, 11000},
                           Case{AdOutcome::silent, &Tutti::showReward, false, 5000},
                           Case{AdOutcome::refused, &Tutti::showReward, false, 0}}) {
    answers.clear();
    device->adOutcome = each.outcome;
    const double start = engine.runtime().now();
    (ads.*each.show)([&](bool answer) {
      note(answer);
      EXPECT_NEAR(engine.runtime().now() - start, each.time, kSlack);
    });
    // Runs well past the latest due time, 11000, so that a second answer would be caught too.
    advance(20'000);
    EXPECT_THAT(answers, ElementsAre(each.answer)) << "due at " << each.time;
  }
}

TEST_F(AdsTest, AFinishedShowDoesNotTouchTheNext) {
  initialise();
  ads.showReward([&](bool) {
    // Its own resume is still to come.
    engine.runtime().after(500, [&] {
      device->adDuration = 10'000;
      ads.showInterstitial(note);
    });
  });
  // The second ad starts after 500 at the earliest and lasts 10000, so an answer by 9000 could
  // only be left over from the first show.
  advance(9000);
  EXPECT_THAT(answers, IsEmpty());
  advance(3000);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(CoreTest, RemindersNeedThePlugInWhichAmazonAndTheSimulatorLack) {
  for (const auto platform : {Platform::amazon, Platform::simulator, Platform::ios}) {
    settings.platform = platform;
    Firebase analytics(config);
    analytics.scheduleNotification("too early", "", 1, 2);
    analytics.initFireBaseanalytics();
    // The title carries the platform, so the one recorded reminder tells which round got through.
    analytics.scheduleNotification(config.getPlatform(), "body", 18, 0);
  }
  EXPECT_THAT(device->reminders, ElementsAre(RecordingDevice::Reminder{"ios", "body", 18, 0}));
}

}  // namespace
}  // namespace quibbel::test
