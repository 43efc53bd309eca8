// The areas that must be painted again, kept as a few rectangles that do not overlap.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace quibbel {

class Damage {
 public:
  void add(Rect area);
  /// Answers the areas and forgets them.
  std::vector<Rect> take();

 private:
  std::vector<Rect> areas_;
};

}  // namespace quibbel
