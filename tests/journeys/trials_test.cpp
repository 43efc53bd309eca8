// Short runs of the trials; `./run fuzz` makes the long ones.
#include "tests/support/trials.h"

#include <gtest/gtest.h>

namespace quibbel::test {
namespace {

TEST(Trials, MonkeysBreakNothingAndFindTheirWayHome) { EXPECT_NO_THROW(monkeyTrial(1, 1200)); }

TEST(Trials, AHostileServerCostsNoAccount) { EXPECT_NO_THROW(hostileTrial(1, 1000)); }

TEST(Trials, AGameOutlastsACutConnection) {
  for (const int message : {4, 17, 60}) EXPECT_TRUE(cutTrial(message)) << message;
}

TEST(Trials, KilledProcessesLeaveTheirDataWhole) { EXPECT_NO_THROW(killTrial(1, 3)); }

}  // namespace
}  // namespace quibbel::test
