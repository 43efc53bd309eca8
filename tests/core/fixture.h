// A configuration object on an engine with recording services and a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/missing_content.h"
#include "core/settings.h"
#include "engine/audio/recording_audio.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/io/data_folder.h"
#include "engine/time/clock.h"
#include "engine/time/runtime.h"

namespace quibbel::test {

// The services are installed before a test body runs, and the destructor shuts the engine down
// while its members still exist.
class CoreTest : public testing::Test {
 public:
  CoreTest() {
    engine.install(audio);
    engine.install(device);
    missing.watch();
    // An error thrown in a callback would otherwise go unseen by the test that caused it.
    engine.runtime().unhandledError.listen([](UnhandledError& error) { FAIL() << error.message; });
  }
  ~CoreTest() override { engine.shutDown(); }

 protected:
  void advance(int milliseconds) {
    // Rounds up to whole ticks: advance(120) runs three frames and moves the clock by 150 ms; zero
    // runs none.
    for (; milliseconds > 0; milliseconds -= kTick) {
      clock.advance(kTick);
      engine.runtime().runFrame();
    }
  }

  static constexpr int kTick = 50;

  // The order matters: the engine takes the clock, the device the engine's runtime, and the config
  // both engine and settings.
  DataFolder folder;
  VirtualClock clock;
  Engine engine{{.clock = clock}};
  std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
  std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>(engine.runtime());
  Settings settings;
  Config config{engine, settings};
  MissingContent& missing = config.ui.state<MissingContent>();
};

}  // namespace quibbel::test
