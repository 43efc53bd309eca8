// What a shape or a line is painted with.
#pragma once

#include <memory>
#include <variant>

#include "engine/base/geometry.h"

namespace quibbel {

class Bitmap;

/// A picture stretched over the shape and multiplied by `tint`.
struct ImageFill {
  std::shared_ptr<const Bitmap> bitmap;
  Color tint = kWhite;

  bool operator==(const ImageFill&) const = default;
};

/// Parallel stripes of `color`, `stripe` wide and `gap` apart, turned by `angle` degrees. They run
/// through the origin, so those of overlapping marks line up.
struct StripeFill {
  Color color;
  double stripe = 5;
  double gap = 1;
  double angle = -45;

  bool operator==(const StripeFill&) const = default;
};

using Fill = std::variant<Color, ImageFill, StripeFill>;

}  // namespace quibbel
