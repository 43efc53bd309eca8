// The cost of the scene graph itself, on the reference scene.

#include <fmt/format.h>

#include "tools/bench/figures.h"
#include "tools/bench/reference_scene.h"

namespace quibbel::bench {
namespace {

constexpr Size kContent{1080, 1920};
constexpr int kRuns = 60;

Figure costOfWholeFrame(double scale) {
  ReferenceScene scene(kContent, scale);
  const Size pixels = kContent * scale;
  // The veil covers the whole content, so changing its alpha before each paint makes every turn a
  // full repaint. Without it, only the first could find something to do.
  const auto repaint = [&] {
    scene.changeVeil();
    scene.paint();
  };
  return compare(
      fmt::format("Reference scene at {}x{}, and bare Cairo", pixels.width, pixels.height), 1.2,
      kRuns, repaint, [&] { scene.paintWithBareCairo(); });
}

}  // namespace

Figures paintingFigures() {
  ReferenceScene scene(kContent);
  // The constructor has already painted once, so this must come before the sprite moves. The old
  // and new places of a 140 by 140 sprite cover at most 39200 of 2073600 pixels, or 1.9 %.
  const double still = scene.paint();
  scene.moveOneSprite();
  return {costOfWholeFrame(0.5),
          costOfWholeFrame(1),
          {"Painted when nothing has changed", still, 0, "%"},
          {"Painted when one sprite has moved", scene.paint(), 2, "%"}};
}

}  // namespace quibbel::bench
