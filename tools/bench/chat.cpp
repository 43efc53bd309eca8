// The cost of a long record of private conversations: one line stored among many, and a burst of
// lines from as many senders, which must leave the window painting.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/time/clock.h"
#include "engine/time/runtime.h"
#include "server/core/context.h"
#include "tests/support/world.h"
#include "tools/bench/figures.h"

namespace quibbel::bench {
namespace {

constexpr int kConversations = 10'000;
constexpr int kRuns = 5;
constexpr int kSenders = 2'000;
constexpr double kLongestBurst = 1'000;
/// A frame that handles the burst may take its own time for the messages and a little over.
constexpr double kLongestFrame = 3 * kFrameTime;

double storingALine() {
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
  return fastestOf(kRuns, [&] {
    // A line from a new sender, whose conversation falls among the others.
    const std::string uid = fmt::format("P{}", 100'000 + 2 * line++ + 1);
    profile.addChatLine({.friendUid = player.uid(), .msg = "Hi", .uidOfMsgToDisplay = uid});
  });
}

struct Burst {
  double total = 0;
  double longestFrame = 0;
};

/// One line from each of many senders, sent at once, until the last of them is stored.
Burst burstOfLines() {
  // Work is timed as it really takes, while the frames keep to the virtual clock. The clock
  // outlives the world, whose runtime keeps a pointer to it.
  const SystemClock workClock;
  test::World world;
  test::Player& player = world.addPlayer();
  player.engine().runtime().timeWorkBy(workClock);
  world.advance(1000);
  server::Context& server = world.server().context();
  server.transact([&] {
    for (int sender = 0; sender < kSenders; ++sender) {
      server.clients.push(player.uid(), Json::object({{"msgType", "m"},
                                                      {"msg", "Hello there"},
                                                      {"friendUid", player.uid()},
                                                      {"uid", fmt::format("P{}", 500'000 + sender)},
                                                      {"fromUserName", "Someone"}}));
    }
  });
  const auto stored = [&] { return player.profile().profileTable()["msgTable"].size(); };
  Burst burst;
  for (int frame = 0; stored() < kSenders && frame < 10'000; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    world.advance(kFrameTime);
    const double took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    burst.total += took;
    burst.longestFrame = std::max(burst.longestFrame, took);
  }
  if (stored() < kSenders) throw std::runtime_error("the burst of lines was not all stored");
  return burst;
}

}  // namespace

Figures chatFigures() {
  const Burst burst = burstOfLines();
  return {{fmt::format("A chat line stored, which saves its conversation, at {} conversations",
                       kConversations),
           storingALine(), kFrameTime, "ms"},
          {fmt::format("Lines from {} senders at once, until all are stored", kSenders),
           burst.total, kLongestBurst, "ms"},
          {"The longest frame meanwhile", burst.longestFrame, kLongestFrame, "ms"}};
}

}  // namespace quibbel::bench
