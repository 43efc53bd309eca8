#include "screens/hub/reward_countdown.h"

#include <fmt/format.h>

#include <algorithm>

#include "screens/rewards/daily_claim.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel::hub {
namespace {

/// From the origin of the badge, whose art lies a little to the right.
constexpr Point kTextAt{10, 95};
constexpr double kRaiseShare = 0.9 / 1.3;
constexpr double kTextWidth = 170;
/// The zeros stand for this many seconds, so that the server surely agrees that the reward is due.
constexpr std::int64_t kGrace = 2;

}  // namespace

std::string countdownText(std::int64_t seconds) {
  const std::int64_t left = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

RewardCountdown::RewardCountdown(Config& config, Owner& leader, CountdownListeners listeners)
    : Component(config, leader), listeners_(std::move(listeners)) {}

void RewardCountdown::start(const Group& parent, const Group& skeleton, bool raised) {
  if (skeleton.height() <= 0) return;
  stop();
  if (secondsToDailyReward(config_) <= 0) return listeners_.onOver();
  const Point rise{0, raised ? skeleton.height() * kRaiseShare : 0};
  remaingTime_ = newText(config_, parent,
                         {.text = countdownText(0),
                          .at = skeleton.position() + kTextAt - rise,
                          .fontSize = 45,
                          .maxWidth = kTextWidth,
                          .outline = kInk});
  timerId_ = every(1000, &RewardCountdown::tick);
}

/// The clock is read afresh each time, since no timer ticks while the app is in the background.
void RewardCountdown::tick() {
  const std::int64_t left = secondsToDailyReward(config_);
  const std::string time = countdownText(left);
  remaingTime_.setText(time);
  listeners_.onTick(time.substr(0, time.rfind(':')));
  if (left > -kGrace) return;
  stop();
  listeners_.onOver();
}

void RewardCountdown::stop() {
  timerId_.cancel();
  remaingTime_.remove();
}

}  // namespace quibbel::hub
