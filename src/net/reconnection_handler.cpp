#include "net/reconnection_handler.h"

#include <algorithm>
#include <utility>

namespace quibbel::net {
namespace {

// All in milliseconds.
constexpr double kShortestDelay = 2000;
constexpr double kTooSoon = 1000;
constexpr double kBackOffWindow = 20000;
/// A call that follows a run closely while another waits would otherwise wait for hours, and the
/// throttle would ignore every loss meanwhile.
constexpr double kLongestDelay = 60000;

double delayAfter(double elapsed) {
  return std::clamp(kBackOffWindow / std::max(elapsed, 1.0) * 1000, kShortestDelay, kLongestDelay);
}

}  // namespace

void ReconnectionHandler::call(Callback action) {
  if (callInProgress_) return;
  const double elapsed = lastCalled_ ? runtime_.now() - *lastCalled_ : kBackOffWindow;
  if (elapsed < kTooSoon && !callNeeded_) {
    callNeeded_ = std::move(action);
    return;
  }
  const double delay = delayAfter(elapsed);
  callInProgress_ = true;
  after(delay, [this, scheduled = std::move(action), delay] { run(scheduled, delay); });
}

void ReconnectionHandler::run(const Callback& action, double delay) {
  callInProgress_ = false;
  lastCalled_ = runtime_.now();
  action();
  if (!callNeeded_) return;
  after(delay, [this] {
    if (callNeeded_) call(std::exchange(callNeeded_, nullptr));
  });
}

}  // namespace quibbel::net
