// The two walks through the scene graph that make a frame: one finds out what has changed, and the
// other paints it.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace quibbel {

class Renderer {
 public:
  /// Brings the extents of changed nodes up to date, and adds the old and new ones to the damage.
  static void collectDamage(Node& top, const Rect& stageArea);

  /// With an `area`, in content coordinates, what lies outside it is skipped.
  Renderer(Painter& painter, std::optional<Rect> area) : painter_(painter), area_(area) {}

  /// The painter must be in the coordinates of the node's parent.
  void paint(Node& node, Look look = {});

 private:
  static void refresh(Node& node, const Matrix& parentMatrix, Rect clip, bool insideChanged);

  Painter& painter_;
  std::optional<Rect> area_;
};

}  // namespace quibbel
