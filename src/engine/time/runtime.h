// The one thread's schedule: the clock, timers, the frame event, the application's events, and the
// catch boundary inside which every callback runs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/time/signal.h"

namespace quibbel {

class Clock;

inline constexpr int kFramesPerSecond = 30;
inline constexpr double kFrameTime = 1000.0 / kFramesPerSecond;

enum class AppEvent { start, open, suspend, resume, exit };

struct UnhandledError {
  std::string message;
  /// A listener sets this; an error that stays unhandled is written to the standard error stream.
  bool handled = false;
};

class Runtime {
 public:
  static constexpr int kEndless = 0;

  explicit Runtime(const Clock& clock);
  ~Runtime();

  /// Milliseconds since the app started.
  double now() const;
  /// Seconds since the epoch, with a fraction.
  double epochSeconds() const;
  /// Milliseconds on the clock by which work is timed, to spread it over frames: the runtime's own
  /// clock unless another is given, so that on a virtual clock work never runs over its time.
  double workTime() const;
  void timeWorkBy(const Clock& clock) { workClock_ = &clock; }

  /// Timers tick at the start of a frame, by deadline and then in the order of their creation. One
  /// whose interval is shorter than a frame ticks several times in it.
  Timer after(double milliseconds, Callback callback);
  Timer every(double milliseconds, Callback callback, int count = kEndless);

  /// Runs `work` inside the catch boundary: an exception ends it and is raised as `unhandledError`.
  void dispatch(const Callback& work);
  /// Raises an event, with each listener in a dispatch of its own.
  template <class... Parameters, class... Arguments>
  void raise(Signal<Parameters...>& signal, Arguments&&... arguments) {
    signal.forEach([&](const auto& listener) { dispatch([&] { listener(arguments...); }); });
  }
  /// Keeps an object until the end of the frame, when none of its methods can be running.
  void deleteLater(std::shared_ptr<void> object);

  /// Raises `poll`, ticks the timers that are due, then raises `enterFrame` and `frameEnd`.
  void runFrame();
  /// Drops every timer and listener, and whatever waits to be deleted.
  void clear();

  /// For the engine's own services: the moment to deliver what has arrived from outside.
  Signal<> poll;
  /// Carries the time of `now`.
  Signal<double> enterFrame;
  /// For the engine's own services: the moment to write out what the frame has changed.
  Signal<> frameEnd;
  Signal<AppEvent> appEvent;
  Signal<UnhandledError&> unhandledError;

 private:
  struct TimerState;
  /// A deadline, and a serial number that orders equal deadlines.
  using TimerKey = std::pair<double, long>;

  void runTimers();
  void report(UnhandledError error);
  void deletePending();

  const Clock& clock_;
  const Clock* workClock_;
  double start_;
  std::map<TimerKey, std::shared_ptr<TimerState>> timers_;
  long nextSerial_ = 0;
  bool reporting_ = false;
  std::vector<std::shared_ptr<void>> pendingDeletion_;
};

}  // namespace quibbel
