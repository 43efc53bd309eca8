/*
 * Builds, combines, applies and inverts affine maps, whose first two pairs of numbers are the
 * images of the x and y axes and whose last is that of the origin.
 */
#include "engine/paint/matrix.h"

#include <cmath>
#include <numbers>

namespace quibbel {

Matrix Matrix::placing(Point position, Point scale, double degrees) {
  // Keeps the cross terms exactly zero, which callers can compare against.
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  // Whole turns come out exactly upright.
  const double radians = std::fmod(degrees, 360) * std::numbers::pi / 180;
  const double sine = std::sin(radians);
  const double cosine = std::cos(radians);
  return {cosine * scale.x, sine * scale.x, -sine * scale.y,
          cosine * scale.y, position.x,     position.y};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  // The inner origin goes through the whole outer map: moving by 10 after doubling takes x = 1 to
  // 12, not 22.
  const Point origin = map(Point{inner.x0, inner.y0});
  return {xx * inner.xx + xy * inner.yx,
          yx * inner.xx + yy * inner.yx,
          xx * inner.xy + xy * inner.yy,
          yx * inner.xy + yy * inner.yy,
          origin.x,
          origin.y};
}

Point Matrix::map(Point point) const {
  return {xx * point.x + xy * point.y + x0, yx * point.x + yy * point.y + y0};
}

Rect Matrix::map(const Rect& rect) const {
  // Absolute values keep mirrored boxes positive; a 10 by 10 box turned by 45 degrees becomes
  // about 14.14 wide.
  const double width = std::abs(xx * rect.width) + std::abs(xy * rect.height);
  const double height = std::abs(yx * rect.width) + std::abs(yy * rect.height);
  return Rect::around(map(rect.centre()), {width, height});
}

std::optional<Matrix> Matrix::inverted() const {
  const double determinant = xx * yy - xy * yx;
  // Also refuses determinants too tiny to divide by accurately.
  if (!std::isnormal(determinant) || !std::isfinite(x0 + y0)) return std::nullopt;
  Matrix inverse{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
  // The inverse has no offset yet, so this applies its linear part alone.
  const Point origin = inverse.map(Point{x0, y0});
  inverse.x0 = -origin.x;
  inverse.y0 = -origin.y;
  return inverse;
}

Point Matrix::stretch() const { return {std::hypot(xx, yx), std::hypot(xy, yy)}; }

}  // namespace quibbel
