// A bare engine on a virtual clock, with a finger to work its widgets.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/bitmap.h"
#include "engine/scene/stage.h"
#include "engine/time/clock.h"

namespace quibbel::test {

class WidgetBench : public testing::Test {
 protected:
  WidgetBench() {
    engine.install(recorder);
    engine.runtime().unhandledError.listen(
        [](const UnhandledError& error) { ADD_FAILURE() << error.message; });
  }

  void advance(double milliseconds) {
    for (int frame = 0; frame * kFrameTime < milliseconds; ++frame) {
      clock.advance(kFrameTime);
      engine.runtime().runFrame();
    }
  }

  void tap(Point at) {
    input.touchDown(at);
    input.touchUp(at);
  }

  /// Takes a frame for each of ten steps, and rests for `pause` before letting go.
  void drag(Point from, Point way, double pause = 200) {
    input.touchDown(from);
    for (int step = 1; step <= 10; ++step) {
      advance(kFrameTime);
      input.touchMove(from + way * (step / 10.0));
    }
    advance(pause);
    input.touchUp(from + way);
  }

  VirtualClock clock;
  Engine engine{{.clock = clock}};
  std::shared_ptr<RecordingDevice> recorder = std::make_shared<RecordingDevice>(engine.runtime());
  Input& input = engine.input();
  Group root = engine.stage().root();
};

}  // namespace quibbel::test
