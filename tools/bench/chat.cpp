// The cost of a long record of private conversations, which every stored chat line saves whole.

#include <fmt/format.h>

#include "data/profile_manager.h"
#include "engine/time/runtime.h"
#include "tests/support/world.h"
#include "tools/bench/figures.h"

namespace quibbel::bench {
namespace {

constexpr int kConversations = 10'000;
constexpr int kRuns = 5;

}  // namespace

Figures chatFigures() {
  test::World world;
  test::Player& player = world.addPlayer();
  ProfileManager& profile = player.profile();
  MsgTable table;
  for (int number = 0; number < kConversations; ++number) {
    const std::string uid = fmt::format("P{}", 100'000 + number * 7919 % kConversations * 2);
    table[uid].push_back(
        {.friendUid = player.uid(), .msg = "Hello there", .uidOfMsgToDisplay = uid});
  }
  profile.setMsgTable(table);
  world.advance(100);
  int line = 0;
  const double save = fastestOf(kRuns, [&] {
    // A line from a new sender, whose conversation falls among the others.
    const std::string uid = fmt::format("P{}", 100'000 + 2 * line++ + 1);
    profile.addChatLine({.friendUid = player.uid(), .msg = "Hi", .uidOfMsgToDisplay = uid});
  });
  return {{fmt::format("A chat line stored, which saves the record, at {} conversations",
                       kConversations),
           save, kFrameTime, "ms"}};
}

}  // namespace quibbel::bench
