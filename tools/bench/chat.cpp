// The cost of a long record of private conversations: one line stored among many, and a burst of
// lines from as many senders, which must leave the window painting. Both run at a window's frame
// rate, from the push to the bytes on disk.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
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
/// A record of some 50 MB: as many conversations, each at its most lines.
constexpr int kLargeRecordConversations = 3'000;
constexpr int kFramesAtALargeRecord = 60;

/// How many conversations the player's record on disk holds.
std::size_t conversationsOnDisk(test::Player& player) {
  std::ifstream file(player.engine().preferences().file());
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  const auto stored = Json::parse(text);
  return stored ? (*stored)["new_ProfileData"]["msgTable"].size() : 0;
}

/// Pushes one private line to the player from each of `senders`, numbered from `first`.
void pushLines(test::World& world, const test::Player& player, int first, int senders) {
  server::Context& server = world.server().context();
  server.transact([&] {
    for (int sender = first; sender < first + senders; ++sender) {
      server.clients.push(player.uid(), Json::object({{"msgType", "m"},
                                                      {"msg", "Hello there"},
                                                      {"friendUid", player.uid()},
                                                      {"uid", fmt::format("P{}", sender)},
                                                      {"fromUserName", "Someone"}}));
    }
  });
}

struct Span {
  /// As a window shows it: each frame lasts as long as its work, and no less than a frame's time.
  double total = 0;
  /// The work of all the frames.
  double work = 0;
  double longestFrame = 0;
};

/// Runs frames, the work of each as it really takes, until the record on disk holds `wanted`
/// conversations.
Span framesUntilOnDisk(test::World& world, test::Player& player, std::size_t wanted) {
  Span span;
  for (int frame = 0; conversationsOnDisk(player) < wanted; ++frame) {
    if (frame == 10'000) throw std::runtime_error("the lines did not all reach the disk");
    const auto start = std::chrono::steady_clock::now();
    world.advance(kFrameTime);
    const double took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    span.total += std::max(took, kFrameTime);
    span.work += took;
    span.longestFrame = std::max(span.longestFrame, took);
  }
  return span;
}

/// A player whose frames give the socket the share of a window's frame that they take in one.
test::Player& playerOnWorkClock(test::World& world, const SystemClock& workClock) {
  test::Player& player = world.addPlayer();
  player.engine().runtime().timeWorkBy(workClock);
  world.advance(1000);
  return player;
}

/// The work from the push of a line from a new sender, whose conversation falls among the others,
/// until the record holding it is on disk.
double storingALine() {
  // Work is timed as it really takes, while the frames keep to the virtual clock. The clock
  // outlives the world, whose runtime keeps a pointer to it.
  const SystemClock workClock;
  test::World world;
  test::Player& player = playerOnWorkClock(world, workClock);
  MsgTable table;
  for (int number = 0; number < kConversations; ++number) {
    const std::string uid = fmt::format("P{}", 100'000 + number * 7919 % kConversations * 2);
    table[uid].push_back(
        {.friendUid = player.uid(), .msg = "Hello there", .uidOfMsgToDisplay = uid});
  }
  player.profile().setMsgTable(table);
  world.advance(100);
  double fastest = std::numeric_limits<double>::infinity();
  for (int line = 0; line < kRuns; ++line) {
    pushLines(world, player, 100'000 + 2 * line + 1, 1);
    const std::size_t wanted = kConversations + line + 1;
    fastest = std::min(fastest, framesUntilOnDisk(world, player, wanted).work);
  }
  return fastest;
}

/// One line from each of many senders, sent at once, until the last of them is on disk.
Span burstOfLines() {
  const SystemClock workClock;
  test::World world;
  test::Player& player = playerOnWorkClock(world, workClock);
  pushLines(world, player, 500'000, kSenders);
  return framesUntilOnDisk(world, player, kSenders);
}

/// The longest frame while a line comes into a record of some 50 MB at every frame, with the record
/// written as the window writes it, off the frame's thread.
double longestFrameAtALargeRecord() {
  const SystemClock workClock;
  test::World world;
  test::Player& player = playerOnWorkClock(world, workClock);
  Preferences& preferences = player.engine().preferences();
  preferences.writeInBackground();
  MsgTable table;
  for (int number = 0; number < kLargeRecordConversations; ++number) {
    const std::string uid = fmt::format("P{}", 100'000 + number * 2);
    table[uid].assign(
        kMaxChatLines,
        {.friendUid = player.uid(),
         .msg = "Hello there, shall we play another round after dinner tonight, friend?",
         .uidOfMsgToDisplay = uid});
  }
  player.profile().setMsgTable(table);
  world.advance(100);
  preferences.flush();
  double longest = 0;
  for (int frame = 0; frame < kFramesAtALargeRecord; ++frame) {
    pushLines(world, player, 100'000 + frame * 7 % kLargeRecordConversations * 2, 1);
    const auto start = std::chrono::steady_clock::now();
    world.advance(kFrameTime);
    longest = std::max(
        longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  if (!preferences.flush()) throw std::runtime_error("the large record was not saved");
  return longest;
}

}  // namespace

Figures chatFigures() {
  const Span burst = burstOfLines();
  return {{fmt::format(
               "The work for a chat line at {} conversations, from its push to the record on disk",
               kConversations),
           storingALine(), kFrameTime, "ms"},
          {fmt::format("Lines from {} senders at once, until all are on disk ({:.0f} ms of work)",
                       kSenders, burst.work),
           burst.total, kLongestBurst, "ms"},
          {"The longest frame meanwhile", burst.longestFrame, kLongestFrame, "ms"},
          {fmt::format("The longest frame as lines come into {} conversations of {} lines",
                       kLargeRecordConversations, kMaxChatLines),
           longestFrameAtALargeRecord(), kFrameTime, "ms"}};
}

}  // namespace quibbel::bench
