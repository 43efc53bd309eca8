/*
 * Keeps timers in a map sorted by deadline and serial number, and ticks the due ones once a frame,
 * between `poll` and `enterFrame`. Callbacks go through `dispatch`, which turns a standard
 * exception into an `unhandledError` event, so that the rest of the frame goes on. Objects given
 * to `deleteLater` are held until the frame's last step.
 */
#include "engine/time/runtime.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/base/log_line.h"
#include "engine/time/clock.h"

namespace quibbel {
namespace {

// After a stall a repeating timer makes up for this many milliseconds at most.
constexpr double kLongestCatchUp = 200;
// Sums of thirtieths of a second miss a round deadline by a hair.
constexpr double kTolerance = 1e-3;
constexpr double kShortestInterval = 0.1;

}  // namespace

struct Runtime::TimerState : Subscription::State {
  Callback callback;
  double interval = 0;
  int ticksLeft = kEndless;
};

Runtime::Runtime(const Clock& clock)
    : clock_(clock), workClock_(&clock), start_(clock.milliseconds()) {}
Runtime::~Runtime() { clear(); }

double Runtime::now() const { return clock_.milliseconds() - start_; }
double Runtime::epochSeconds() const { return clock_.epochSeconds(); }
double Runtime::workTime() const { return workClock_->milliseconds(); }

Timer Runtime::after(double milliseconds, Callback callback) {
  return every(milliseconds, std::move(callback), 1);
}

Timer Runtime::every(double milliseconds, Callback callback, int count) {
  const auto timer = std::make_shared<TimerState>();
  timer->callback = std::move(callback);
  // 0 or less becomes 0, which `runTimers` takes as once a frame. The floor for the rest limits
  // how often a tiny interval can tick within one frame.
  timer->interval = milliseconds > 0 ? std::max(milliseconds, kShortestInterval) : 0;
  timer->ticksLeft = count;
  timers_.emplace(TimerKey(now() + timer->interval, nextSerial_++), timer);
  return Timer(timer);
}

void Runtime::dispatch(const Callback& work) {
  try {
    if (work) work();
  } catch (const std::exception& error) {
    report({error.what()});
  }
}

void Runtime::deleteLater(std::shared_ptr<void> object) {
  pendingDeletion_.push_back(std::move(object));
}

void Runtime::runFrame() {
  raise(poll);
  runTimers();
  raise(enterFrame, now());
  raise(frameEnd);
  deletePending();
}

void Runtime::clear() {
  // Destroying a callback may destroy what it captured; whatever that does to `timers_` meets an
  // empty, valid map.
  std::exchange(timers_, {}).clear();
  poll.clear();
  enterFrame.clear();
  frameEnd.clear();
  appEvent.clear();
  unhandledError.clear();
  deletePending();
}

void Runtime::runTimers() {
  // Read once, so that slow callbacks do not make more timers due in this frame.
  const double time = now();
  const long firstNewSerial = nextSerial_;
  const auto nextDue = [&] {
    // A timer that a tick has just made waits for the next frame, so that a chain cannot spin.
    auto entry = timers_.begin();
    const auto due = [&] {
      return entry != timers_.end() && entry->first.first <= time + kTolerance;
    };
    while (due() && entry->first.second >= firstNewSerial) ++entry;
    return due() ? entry : timers_.end();
  };
  for (auto entry = nextDue(); entry != timers_.end(); entry = nextDue()) {
    const auto [deadline, serial] = entry->first;
    const auto timer = std::move(timers_.extract(entry).mapped());
    if (!timer->active) continue;
    if (timer->ticksLeft == kEndless || --timer->ticksLeft > 0) {
      // With an interval of 50, a deadline of 1000 and a time of 1500, the next deadline is 1300 +
      // 50 = 1350, so four more ticks follow in this frame instead of ten. An interval of 0 lands
      // just past what counts as due.
      const double next = timer->interval > 0
                              ? std::max(deadline, time - kLongestCatchUp) + timer->interval
                              : time + 2 * kTolerance;
      // Put back before the callback runs, so that a `clear` from inside it drops this timer too.
      timers_.emplace(TimerKey(next, serial), timer);
    } else {
      timer->active = false;
    }
    dispatch(timer->callback);
  }
}

void Runtime::report(UnhandledError error) {
  // An error inside the error handler must not call the handler again.
  if (!std::exchange(reporting_, true)) {
    // Goes by reference, so that a listener's `handled` is seen below.
    raise(unhandledError, error);
    reporting_ = false;
  }
  if (!error.handled) logLine("Unhandled error: {}\n", error.message);
}

// Loops because a destructor may call `deleteLater` itself.
void Runtime::deletePending() {
  while (!pendingDeletion_.empty()) std::exchange(pendingDeletion_, {}).clear();
}

}  // namespace quibbel
