/*
 * Works on rectangles by their edges: a union takes the outermost corners, an intersection the
 * innermost, and the result is turned back into a position and a size.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>

namespace quibbel {
namespace {

// Corners that have crossed give a negative size, which `intersected` relies on to notice that
// nothing is shared.
Rect between(Point topLeft, Point bottomRight) {
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return between({std::min(x, other.x), std::min(y, other.y)},
                 {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::intersected(const Rect& other) const {
  const Rect common =
      between({std::max(x, other.x), std::max(y, other.y)},
              {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
  // Spans of 0 to 2 and 5 to 8 give a width of 2 - 5 = -3, so the answer is the zero rectangle.
  return common.empty() ? Rect() : common;
}

Rect Rect::grown(double margin) const {
  return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
  const Point corner{std::floor(x), std::floor(y)};
  return {corner.x, corner.y, std::ceil(right()) - corner.x, std::ceil(bottom()) - corner.y};
}

// The upper and lower parts take the full width and the side parts only the height of the hole, so
// that no two overlap.
std::array<Rect, 4> Rect::partsAround(const Rect& hole) const {
  return {{{x, y, width, hole.y - y},
           {x, hole.bottom(), width, bottom() - hole.bottom()},
           {x, hole.y, hole.x - x, hole.height},
           {hole.right(), hole.y, right() - hole.right(), hole.height}}};
}

}  // namespace quibbel
