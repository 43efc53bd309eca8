// What a long evening of lost connections costs. Each rebuilds the connection under the busy
// indicator, in a window that is painted at every frame.

#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/bitmap.h"
#include "engine/scene/stage.h"
#include "engine/time/runtime.h"
#include "net/networker.h"
#include "tests/support/world.h"
#include "tools/bench/figures.h"
#include "ui/spinner_class.h"

namespace quibbel::bench {
namespace {

/// Enough for whatever is made once, at the first reconnections, to be there before measuring.
constexpr int kWarmUp = 20;
constexpr int kReconnections = 500;

void reconnect(test::World& world, test::Player& player) {
  Networker& networker = *player.config().class_.NETWORKER;
  const auto isBack = [&] {
    return networker.isConnected() && !spinnerClass::getInstace(player.config());
  };
  player.network().cut();
  if (!world.advanceUntil([&] { return !isBack(); }) || !world.advanceUntil(isBack)) {
    throw std::runtime_error("the client did not reconnect");
  }
  player.log.clear();
}

}  // namespace

Figures reconnectionFigures() {
  test::World world;
  test::Player& player = world.addPlayer();
  const auto window = Bitmap::blank(1080, 1920);
  Engine& engine = player.engine();
  engine.runtime().every(kFrameTime, [&] { engine.stage().paint(*window); });

  for (int round = 0; round < kWarmUp; ++round) reconnect(world, player);
  const double before = megabytesOf(getpid(), "VmRSS");
  for (int round = 0; round < kReconnections; ++round) reconnect(world, player);
  const double after = megabytesOf(getpid(), "VmRSS");
  return {{fmt::format("Resident growth over {} reconnections: {:.1f} MB to {:.1f} MB",
                       kReconnections, before, after),
           after - before, 2, "MB"}};
}

}  // namespace quibbel::bench
