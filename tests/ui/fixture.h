// A client with only the services that the toolkit uses, on a virtual clock.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "engine/io/memory_network.h"
#include "engine/text/text.h"
#include "engine/time/clock.h"
#include "ui/texture_manager.h"

namespace quibbel::test {

/// A test fails when an error reaches the global handler or something asked for is missing.
class UiTest : public testing::Test {
 public:
  ~UiTest() override;

 protected:
  UiTest();

  void wait(double milliseconds);
  void tap(Point at);
  Group root() const;
  Texture atlas(std::string_view name) const;
  /// Whether a visible object has this name.
  bool shows(std::string_view name) const;
  /// The visible texts, from the back.
  std::vector<std::string> texts() const;
  /// Whether a touch in the middle of the screen is kept from what lies behind everything.
  bool isBlocked();

  VirtualClock clock;
  Settings settings{.lang = "en"};
  Engine engine{{.clock = clock}};
  Config config{engine, settings};
  std::shared_ptr<MemoryNetwork> network = std::make_shared<MemoryNetwork>(engine.runtime());
};

}  // namespace quibbel::test
