// An affine map from one coordinate system to another.
#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace quibbel {

/// Takes (x, y) to (xx x + xy y + x0, yx x + yy y + y0).
struct Matrix {
  double xx = 1;
  double yx = 0;
  double xy = 0;
  double yy = 1;
  double x0 = 0;
  double y0 = 0;

  /// Scales, then turns clockwise by `degrees`, then moves to `position`.
  static Matrix placing(Point position, Point scale = {1, 1}, double degrees = 0);

  bool operator==(const Matrix&) const = default;

  /// The map that applies `inner` first.
  Matrix operator*(const Matrix& inner) const;
  Point map(Point point) const;
  /// The upright box around the mapped rectangle.
  Rect map(const Rect& rect) const;
  /// Nothing when the map flattens the plane or holds a number that is not finite.
  std::optional<Matrix> inverted() const;
  /// How much a length along each axis is stretched.
  Point stretch() const;
};

}  // namespace quibbel
