/*
 * Puts a canvas, a draw table and, for a drawer, a palette on a screen of their own, with a turn
 * already started. Strokes and colour checks both measure from the centre of the canvas, so the
 * same point can be drawn on and then looked up. The two free functions prepare an account that
 * owns all tools, and draw codes that need no canvas.
 */
#include "tests/support/easel.h"

#include <numeric>

#include "engine/scene/bitmap.h"
#include "screens/game/canvas/tool_palette.h"
#include "server/core/account.h"
#include "server/game/draw_code.h"
#include "ui/factories.h"

namespace quibbel::test {

std::shared_ptr<Easel> Easel::setUp(Player& player, bool imDrawer) {
  auto easel = player.config().ui.open<Easel>(player, imDrawer);
  // So that a tap on it is a dot.
  player.waitUntil("the canvas to settle", [&easel] { return !easel->canvas->isSettling(); });
  return easel;
}

// The canvas must be made before the draw table that takes it, which the order of the members in
// the class ensures.
Easel::Easel(Config& config, Player& player, bool imDrawer)
    : Screen(config),
      canvas(drawClass::new_(config, {.group = group_})),
      drawing(config, *this, canvas),
      player_(player) {
  const Shape backdrop = newVeil(config, group_, 1);
  backdrop.setFill(kLilac);
  // The canvas already exists by now, so the backdrop has to be moved behind it.
  backdrop.toBack();
  drawing.startTurn({.drawer = "P1", .word = "house", .imDrawer = imDrawer});
  if (imDrawer) ToolPalette::new_(config, group_, drawing);
}

void Easel::stroke(std::vector<Point> points) const {
  for (Point& point : points) point = point + canvas->area().centre();
  player_.drag(points);
}

Color Easel::colourAt(Point point) const {
  const auto picture = canvas->picture();
  // In a picture 600 pixels wide, x = -10 reads column 290. Fractions are cut off towards zero.
  return picture->pixel(picture->width() / 2 + static_cast<int>(point.x),
                        picture->height() / 2 + static_cast<int>(point.y));
}

void ownEveryTool(server::Account& account) {
  account.tools = {"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "DB", "DF", "DG"};
  // Colours are numbered from 1 up to packs times colours in a pack, without gaps.
  account.colours.resize(std::size_t{kColourPacks} * kColoursInPack);
  std::iota(account.colours.begin(), account.colours.end(), 1);
}

std::vector<std::string> strokeCodes(const std::vector<Point>& points) {
  std::vector<std::string> codes;
  const auto add = [&](const DrawEvent& event) {
    codes.push_back(server::drawCode(toJson(event, false)).value());
  };
  // The first point begins the stroke and the others move it; the end then repeats the last point,
  // so three points give four codes. At least one point is needed.
  for (const Point point : points) add({.b = codes.empty(), .m = !codes.empty(), .at = point});
  add({.e = true, .at = points.back()});
  return codes;
}

}  // namespace quibbel::test
