// The memory of a long evening. It counts the server and the harness too, which share the process.

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/engine.h"
#include "engine/scene/bitmap.h"
#include "engine/scene/stage.h"
#include "engine/time/runtime.h"
#include "tests/support/quick_game.h"
#include "tests/support/whole_game.h"
#include "tools/bench/figures.h"

namespace quibbel::bench {
namespace {

constexpr int kEarlyGame = 5;
constexpr int kLastGame = 50;
/// Games after each of which the memory is read, at the start and at the end.
constexpr int kSamples = 3;
/// Often enough for every screen to be painted, and seldom enough for hours of play to pass
/// quickly.
constexpr double kPaintInterval = 500;

void playGames(test::World& world, test::Player& player, int count) {
  for (int game = 0; game < count; ++game) {
    test::playQuickGame(player);
    test::playToTheEnd(world, {&player});
    test::leaveResults(player);
    player.waitFor("quickgameup");
    player.log.clear();
    player.audio().played.clear();
  }
}

/// What the process holds after one game: all that is resident, as in a player's process, and then
/// its own memory, after the allocator has handed back what it keeps of freed memory, spread over
/// its arenas, as its amount depends on the order of the last frees. Pages of files are left out of
/// the latter: the program's code and the fonts, which are read in as characters are drawn for the
/// first time, are shared with other processes and bounded by the files.
struct Reading {
  double resident = 0;
  double own = 0;
};

Reading read() {
  Reading reading{.resident = megabytesOf(getpid(), "VmRSS")};
  malloc_trim(0);
  reading.own = megabytesOf(getpid(), "RssAnon");
  return reading;
}

/// Read after each of `kSamples` games. A single reading of its own memory may catch the pictures
/// of a screen that has only just gone; a leak is in every one, so the least counts.
std::vector<Reading> readOverGames(test::World& world, test::Player& player) {
  std::vector<Reading> readings;
  for (int sample = 0; sample < kSamples; ++sample) {
    playGames(world, player, 1);
    readings.push_back(read());
  }
  return readings;
}

double leastOwn(const std::vector<Reading>& readings) {
  return std::ranges::min(readings, {}, &Reading::own).own;
}

}  // namespace

Figures memoryFigures() {
  const auto window = Bitmap::blank(1080, 1920);
  test::World world;
  test::Player& player = world.addPlayer();
  Engine& engine = player.engine();
  engine.runtime().every(kPaintInterval, [&] { engine.stage().paint(*window); });

  playGames(world, player, kEarlyGame - 1);
  const std::vector<Reading> early = readOverGames(world, player);
  playGames(world, player, kLastGame - kEarlyGame - 2 * kSamples + 1);
  const std::vector<Reading> late = readOverGames(world, player);
  // Resident after the 5th game and after the 50th, as a player's process holds it.
  const double residentEarly = early.front().resident;
  const double residentLate = late.back().resident;
  return {{"Resident at the most in 50 games", megabytesOf(getpid(), "VmHWM"), 200, "MB"},
          {fmt::format("Growth of its own memory from the 5th game to the 50th: {:.1f} MB to "
                       "{:.1f} MB",
                       leastOwn(early), leastOwn(late)),
           100 * (leastOwn(late) / leastOwn(early) - 1), 5, "%"},
          {fmt::format("Growth of the resident memory from the 5th game to the 50th: {:.1f} MB to "
                       "{:.1f} MB",
                       residentEarly, residentLate),
           100 * (residentLate / residentEarly - 1), 8, "%"}};
}

}  // namespace quibbel::bench
