/*
 * Draws with the tools on a canvas and takes pictures of the results and of the tool bar. The
 * three parts use separate players: a new one, one who owns every tool, and one on a tall iOS
 * display. Strokes go through the easel, while tools and colours are chosen by tapping.
 */
#include <cmath>

#include "tests/support/easel.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

/// A wave across the canvas, drawn by a hand that keeps getting faster.
std::vector<Point> wave(double y, double left = -440, double right = 440) {
  std::vector<Point> points;
  double step = 6;
  // The step grows after each move, so x runs -440, -434, -427, -419 and the points spread out.
  // The right end itself is left out.
  for (double x = left; x < right; x += step, step += 1) {
    points.push_back({x, y + 45 * std::sin(x / 70)});
  }
  return points;
}

void shootBeginner(Tour& tour) {
  test::Player& player = tour.world.addPlayer();
  const auto easel = test::Easel::setUp(player, true);
  tour.shoot(player, "palette-locked", 100);
  easel->stroke({{-220, -40}, {-220, 300}, {220, 300}, {220, -40}});
  player.tap("colour02");
  easel->stroke({{-300, -40}, {0, -340}, {300, -40}, {-300, -40}});
  player.tap("eraserup");
  tour.shoot(player, "eraser-sizes", 2000);
}

void shootEveryTool(Tour& tour) {
  test::Player& player = tour.world.addPlayer({.name = "Mia", .account = test::ownEveryTool});
  const auto easel = test::Easel::setUp(player, true);
  const auto draw = [&](const char* tool, const char* colour, const std::vector<Point>& points) {
    player.tap(tool);
    player.tap(colour);
    easel->stroke(points);
  };
  draw("penup", "colour06", wave(-430));
  draw("pencilup", "colour02", wave(-340));
  draw("markerup", "colour12", wave(-210));
  draw("crayonup", "colour08", wave(-50));
  draw("sprayup", "colour10", wave(130));
  draw("highlighterup", "colour04", wave(300));
  // This zigzag crosses the first two waves, so the picture shows highlighter over other ink.
  draw("highlighterup", "colour05", {{-300, -470}, {-200, -300}, {-100, -470}, {0, -300}});
  tour.shoot(player, "fine-tools", 2000);

  player.tap("clearup");
  player.tap("fillup");
  player.tap("colour03");
  // Reaches beyond the usual -440 to 440 on both sides.
  draw("rollerup", "colour07", wave(400, -520, 540));
  // A stroke of one point, as from a single dab.
  draw("brushup", "colour05", {{300, -280}});
  player.tap("eraserup");
  player.tap("eraser size 2");
  tour.world.advance(100);
  // Erases only part of the width, from -400 to 0.
  easel->stroke(wave(-250, -400, 0));
  player.tap("brushup");
  tour.shoot(player, "broad-tools", 300);
}

void shootUnderNotch(Tour& tour) {
  test::Player& player =
      tour.world.addPlayer({.display = Size{1080, 2040}, .platform = Platform::ios});
  test::Easel::setUp(player, true);
  player.tap("eraserup");
  tour.shoot(player, "under-a-notch");
}

}  // namespace

void tourCanvas(Tour& tour) {
  shootBeginner(tour);
  shootEveryTool(tour);
  shootUnderNotch(tour);
}

}  // namespace quibbel::gallery
