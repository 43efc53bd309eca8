// The memory of a long evening. It counts the server and the harness too, which share the process.

#include <fmt/format.h>
#include <unistd.h>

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

}  // namespace

Figures memoryFigures() {
  const auto window = Bitmap::blank(1080, 1920);
  test::World world;
  test::Player& player = world.addPlayer();
  Engine& engine = player.engine();
  engine.runtime().every(kPaintInterval, [&] { engine.stage().paint(*window); });

  playGames(world, player, kEarlyGame);
  const double early = megabytesOf(getpid(), "VmRSS");
  playGames(world, player, kLastGame - kEarlyGame);
  const double late = megabytesOf(getpid(), "VmRSS");
  return {{"Resident at the most in 50 games", megabytesOf(getpid(), "VmHWM"), 200, "MB"},
          {fmt::format("Growth from the 5th game to the 50th: {:.1f} MB to {:.1f} MB", early, late),
           100 * (late / early - 1), 5, "%"}};
}

}  // namespace quibbel::bench
