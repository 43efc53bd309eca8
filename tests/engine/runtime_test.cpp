/*
 * Drives a Runtime by a VirtualClock, so timers, frame listeners, errors and owners run in a fixed
 * order and without real waiting. Every step moves the clock first and then runs one frame.
 * Callbacks leave letters in a shared log or add to a counter, and the tests compare that trace.
 */
#include "engine/time/runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/clock.h"
#include "engine/time/owner.h"

namespace quibbel {
namespace {

class RuntimeTest : public testing::Test {
 protected:
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.advance(kFrameTime);
      runtime.runFrame();
    }
  }

  VirtualClock clock;
  Runtime runtime{clock};
  std::string log;
};

TEST_F(RuntimeTest, TicksByDeadlineThenByCreation) {
  runtime.after(20, [&] { log += 'b'; });
  runtime.after(20, [&] { log += 'c'; });
  runtime.after(10, [&] { log += 'a'; });
  runtime.every(
      12.5, [&] { log += '.'; }, 3);
  // One frame is longer than 25 and shorter than 37.5, so it runs the deadlines 10, 12.5, 20, 20
  // and 25. The third repetition is due at 37.5 and falls into the next frame.
  runFrames(1);
  EXPECT_EQ(log, "a.bc.");
  runFrames(5);
  EXPECT_EQ(log, "a.bc..");
}

TEST_F(RuntimeTest, TimersAndListenersEndInsideTheirOwnCalls) {
  Timer timer;
  timer = runtime.every(1, [&] {
    log += 't';
    timer.cancel();
  });
  Subscription second;
  Subscription first;
  first = runtime.enterFrame.listen([&](double) {
    first.cancel();
    // The second listener is cancelled before its turn in the same dispatch, so no 's' is logged.
    second.cancel();
    log += 'f';
  });
  second = runtime.enterFrame.listen([&](double) { log += 's'; });
  runFrames(3);
  EXPECT_EQ(log, "tf");
}

TEST_F(RuntimeTest, AChainWithoutDelayTakesAFrameForEachLink) {
  Callback again = [&] {
    log += '.';
    // Queued from inside the running frame, the new link waits for the next one; otherwise this
    // chain would never let the frame end.
    runtime.after(0, again);
  };
  runtime.after(0, again);
  runFrames(3);
  EXPECT_EQ(log, "...");
}

TEST_F(RuntimeTest, AnErrorReachesTheHandlerAndSparesOtherCallbacks) {
  runtime.unhandledError.listen([&](UnhandledError& error) {
    log += error.message;
    error.handled = true;
  });
  runtime.after(1, [] { throw std::runtime_error("oops"); });
  runtime.after(2, [&] { log += '!'; });
  runFrames(1);
  EXPECT_EQ(log, "oops!");
}

struct Counter : Owner {
  using Owner::follow;
  using Owner::Owner;
  void add(int amount) { total += amount; }
  void tick() { ++total; }
  int total = 0;
};

TEST_F(RuntimeTest, AClosedOwnerAndItsFollowersHearNothingMore) {
  Counter leader(runtime);
  auto follower = std::make_unique<Counter>(runtime);
  follower->follow(leader);
  const std::function<void(int)> add = follower->bound(&Counter::add);
  follower->listen(runtime.enterFrame, &Counter::tick);
  follower->every(kFrameTime, &Counter::tick);
  add(10);
  runFrames(1);
  leader.close();
  add(10);
  runFrames(1);
  // The first add gives 10, and the frame gives one tick from the listener and one from the timer.
  // After the leader closes, neither path counts.
  EXPECT_EQ(follower->total, 12);
  follower.reset();
  add(10);
}

}  // namespace
}  // namespace quibbel
