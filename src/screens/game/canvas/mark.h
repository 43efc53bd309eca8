// What one stroke event leaves on the canvas, and how each tool paints it.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/paint/painter.h"
#include "screens/game/canvas/tools.h"

namespace quibbel::canvas {

/// A row of crayon dabs above a row of puffs of spray.
inline constexpr std::string_view kStampImage = "images/crayon/crayon.png";
/// The distance between stamps, in widths of the tool.
inline constexpr double kCrayonSeparation = 1.0 / 3;
inline constexpr double kSpraySeparation = 0.5;

/// A dot when its two ends are the same.
struct Mark {
  Tool tool = Tool::pen;
  double width = 0;
  Color color;
  Point from;
  Point to;

  /// Holds every pixel that the mark can touch.
  Rect bounds() const;
};

class MarkPainter {
 public:
  explicit MarkPainter(std::shared_ptr<const Bitmap> stamps) : stamps_(std::move(stamps)) {}

  /// The same mark always gives the same pixels.
  void paint(Painter& painter, const Mark& mark);

 private:
  static constexpr int kStampsInRow = 4;

  void stampAlong(Painter& painter, const Mark& mark);
  void stamp(Painter& painter, const Mark& mark, Point at);

  std::shared_ptr<const Bitmap> stamps_;
  std::array<Painter::Keepsake, kStampsInRow> tinted_;
};

}  // namespace quibbel::canvas
