// A canvas, with its draw table and palette, set up in front of whatever a player sees. It lets
// drawing be tried, shown and measured without playing a game up to the player's turn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/game/canvas/draw_class.h"
#include "screens/game/canvas/draw_table.h"
#include "tests/support/player.h"

namespace quibbel::test {

class Easel : public Screen {
 public:
  /// A turn has begun on it. A drawer's easel has the palette.
  static std::shared_ptr<Easel> setUp(Player& player, bool imDrawer);
  Easel(Config& config, Player& player, bool imDrawer);

  /// Drags the finger through points that are measured from the centre of the canvas.
  void stroke(std::vector<Point> points) const;
  Color colourAt(Point point) const;

  const std::shared_ptr<drawClass> canvas;
  DrawTable drawing;

 private:
  Player& player_;
};

/// For `PlayerOptions::account`: gives every tool and colour.
void ownEveryTool(server::Account& account);

/// The draw codes of a stroke through the points.
std::vector<std::string> strokeCodes(const std::vector<Point>& points);

}  // namespace quibbel::test
