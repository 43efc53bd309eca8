/*
 * Runs the desktop device inside the widget bench and checks how its ads, cards, address opener
 * and reminders behave. App events and callbacks add words to one log, so a test reads their order
 * from a single list. Programs the device wants to start go to an injected starter, which keeps
 * their argument lists and reports success.
 */
#include <gmock/gmock.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/desktop/desktop_device.h"
#include "engine/desktop/window.h"
#include "tests/engine/widget_bench.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using Command = std::vector<std::string>;

class Desktop : public WidgetBench {
 protected:
  Desktop() {
    engine.runtime().appEvent.listen([this](AppEvent event) {
      log.emplace_back(event == AppEvent::suspend ? "suspend" : "resume");
    });
  }

  bool showReward() {
    return device.adsPlugin()->showReward([this] { log.emplace_back("reward"); });
  }

  // log and commands are declared before device, so they are built first and destroyed last, while
  // the starter that device holds still refers to commands.
  std::vector<std::string> log;
  std::vector<Command> commands;
  DesktopDevice device{engine, {.start = [this](Command command) {
                         commands.push_back(std::move(command));
                         return true;
                       }}};
};

TEST_F(Desktop, AdRewardsOnlyWhenWatchedToItsEnd) {
  ASSERT_TRUE(showReward());
  EXPECT_FALSE(device.adsPlugin()->showInterstitial());
  advance(PlaceholderAds::kRewardTime / 2);
  // Back closes the ad at half its time. The long wait after it shows that no reward arrives late.
  EXPECT_TRUE(device.systemLayer().back());
  advance(2 * PlaceholderAds::kRewardTime);
  EXPECT_THAT(log, ElementsAre("suspend", "resume"));

  log.clear();
  ASSERT_TRUE(showReward());
  advance(2 * PlaceholderAds::kRewardTime);
  EXPECT_THAT(log, ElementsAre("suspend", "reward", "resume"));
  EXPECT_FALSE(device.systemLayer().back());
}

TEST_F(Desktop, AdThatEndsInAMinimisedWindowDoesNotResume) {
  device.adsPlugin()->showInterstitial();
  advance(100);
  // Two things now hold the app suspended, the ad and the minimised window. The ad's end lifts
  // one, and resume waits for the other.
  device.foreground().leave(Foreground::Reason::minimised);
  advance(2 * PlaceholderAds::kInterstitialTime);
  EXPECT_THAT(log, ElementsAre("suspend"));
  device.foreground().comeBack(Foreground::Reason::minimised);
  EXPECT_THAT(log, ElementsAre("suspend", "resume"));
}

TEST_F(Desktop, CardsShieldTheAppAndAlwaysReportBack) {
  newHitArea(root, {100, 100}, {200, 200}).onTouchEnded([this] { log.emplace_back("app"); });
  device.share({.image = "missing.png", .onClose = [this] { log.emplace_back("shared"); }});
  device.showAlert({.title = "Title", .buttons = {"a", "b"}, .onClose = [this](int button) {
                      log.push_back(std::to_string(button));
                    }});
  tap({100, 100});
  // This presses the alert's first button, logged as 0. Back then closes the share card, and the
  // last tap finds the app uncovered.
  tap(engine.stage().centre() + Point{-200, 70});
  device.systemLayer().back();
  tap({100, 100});
  EXPECT_THAT(log, ElementsAre("0", "shared", "app"));
}

TEST_F(Desktop, OpenerGetsOnlyWebAndEncodedMailAddresses) {
  for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "ssh://host"}) {
    EXPECT_FALSE(device.openUrl(url)) << url;
  }
  device.openUrl("https://example.org/?a=$(b)");
  device.composeMail({.to = "a@b.c", .subject = "Hi you", .body = "é\n&attach=x"});
  // Writing & as %26 and = as %3D keeps the body from adding an attach field to the address.
  EXPECT_THAT(commands,
              ElementsAre(Command{"xdg-open", "https://example.org/?a=$(b)"},
                          Command{"xdg-open",
                                  "mailto:a@b.c?subject=Hi%20you&body=%C3%A9%0A%26attach%3Dx"}));
  EXPECT_FALSE(startProgram({"quibbel-no-such-program"}));
}

TEST_F(Desktop, ReminderForThePresentMinuteComesOnceTomorrow) {
  const auto now = static_cast<std::time_t>(clock.epochSeconds());
  std::tm local{};
  localtime_r(&now, &local);
  for (const char* body : {"old", "new"}) {
    device.analyticsPlugin()->scheduleNotification("Title", body, local.tm_hour, local.tm_min);
  }
  constexpr double kHour = 3600 * 1000;
  // Both reminders name the current minute, so they fall due 24 hours on. Nothing has come after
  // 23 hours; at 24 the second body comes alone, having replaced the first.
  clock.advance(23 * kHour);
  advance(kFrameTime);
  EXPECT_THAT(commands, ElementsAre());
  clock.advance(kHour);
  advance(kFrameTime);
  ASSERT_EQ(commands.size(), 1);
  EXPECT_EQ(commands[0].back(), "new");
}

}  // namespace
}  // namespace quibbel::test
