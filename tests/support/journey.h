// The fixture of every test that plays the game. It fails when a client has asked for a frame, an
// animation, a sound or a translation that does not exist.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace quibbel::test {

class Journey : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(world.takeMissingContent(), testing::IsEmpty()); }

  World world;
};

}  // namespace quibbel::test
