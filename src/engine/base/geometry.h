// Points, sizes, rectangles and colours. Lengths are content units; y grows downwards.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace quibbel {

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Point&) const = default;
  double length() const { return std::hypot(x, y); }
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }

  constexpr double left() const { return x; }
  constexpr double top() const { return y; }
  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Size size() const { return {width, height}; }
  constexpr bool empty() const { return !(width > 0 && height > 0); }
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
  }
  constexpr bool operator==(const Rect&) const = default;

  /// An empty rectangle adds nothing to a union.
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;
  Rect grown(double margin) const;
  /// The smallest rectangle of whole units that holds this one.
  Rect roundedOut() const;
  /// What is left of this one above, below and on either side of `hole`, which lies inside it.
  std::array<Rect, 4> partsAround(const Rect& hole) const;
};

/// Components run from 0 to 1.
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  static constexpr Color hex(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
  }

  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Anchors: the point of an object, in fractions of its size, that lies at its position.
inline constexpr Point kAnchorCentre{0.5, 0.5};
inline constexpr Point kAnchorLeft{0, 0.5};
inline constexpr Point kAnchorRight{1, 0.5};
inline constexpr Point kAnchorTop{0.5, 0};
inline constexpr Point kAnchorBottom{0.5, 1};
inline constexpr Point kAnchorTopLeft{0, 0};

}  // namespace quibbel
