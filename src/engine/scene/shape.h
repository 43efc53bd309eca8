// Rectangles, discs and lines.
#pragma once

#include "engine/paint/fill.h"
#include "engine/scene/display_object.h"

namespace quibbel {

class Shape : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  void setFill(Fill fill) const;
  /// An outline centred on the shape's edge.
  void setStroke(Color color, double width) const;
};

struct RectParams {
  Point at;
  Size size;
  Fill fill = kWhite;
  double cornerRadius = 0;
  Point anchor = kAnchorCentre;
};

struct CircleParams {
  Point at;
  double radius = 0;
  Fill fill = kWhite;
};

struct LineParams {
  Point from;
  Point to;
  double width = 1;
  Fill fill = kWhite;
};

Shape newRect(const Group& parent, const RectParams& params);
Shape newCircle(const Group& parent, const CircleParams& params);
/// A line with round ends, whose position is `from`.
Shape newLine(const Group& parent, const LineParams& params);
/// A rectangle that draws nothing but can be touched.
Shape newHitArea(const Group& parent, Point at, Size size);

}  // namespace quibbel
