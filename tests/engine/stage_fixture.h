// A small stage with its input, transitions and scenes, on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/shape.h"
#include "engine/scene/stage.h"
#include "engine/scene/transitions.h"
#include "engine/time/clock.h"
#include "engine/time/runtime.h"

namespace quibbel::test {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};

class StageFixture : public testing::Test {
 public:
  // Any error that a test leaves in the list fails it, even if the test never looks. A test that
  // expects one has to take it out first.
  ~StageFixture() override { EXPECT_EQ(errors, std::vector<std::string>()); }

 protected:
  StageFixture() {
    runtime.unhandledError.listen([this](UnhandledError& error) {
      errors.push_back(error.message);
      error.handled = true;
    });
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves first, so the frame finds due whatever fell into its span.
      clock.advance(kFrameTime);
      runtime.runFrame();
    }
  }

  static Shape square(const Group& parent, Point at, double side = 100, Color color = kWhite) {
    return newRect(parent, {.at = at, .size = {side, side}, .fill = color});
  }

  Callback note(std::string word) {
    // The callback writes to this fixture and must not be called after it is gone.
    return [this, word = std::move(word)] { log += log.empty() ? word : " " + word; };
  }

  std::string log;
  std::vector<std::string> errors;
  // The order matters: each member below is built from ones above it, and they are destroyed in
  // reverse. The log and the errors come first, so they outlive whatever still reports during
  // that.
  VirtualClock clock;
  Runtime runtime{clock};
  Stage stage{runtime, {400, 400}};
  Group root = stage.root();
  Input input{runtime, stage};
  Transitions transitions{runtime};
  SceneManager scenes{runtime, stage, transitions};
};

}  // namespace quibbel::test
