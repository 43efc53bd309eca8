// The walks through the scene graph that make a frame: to find out what has changed, to find out
// what is hidden, and to paint the rest.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace quibbel {

class Renderer {
 public:
  /// Brings the extents of changed nodes up to date, and adds the old and new ones to the damage.
  static void collectDamage(Node& top, const Rect& stageArea);

  /// A node that hides all that lies behind it in an area, which is in content coordinates.
  struct Cover {
    const Node* node = nullptr;
    Rect area;
  };
  /// Of those in front of `floor`, or of all without one, the one that hides the most of `area`,
  /// as long as that is at least `leastMeasure` square units. The foremost wins a tie.
  static std::optional<Cover> findCover(const Node& top, const Rect& area, double leastMeasure,
                                        const Node* floor = nullptr);

  /// With an `area`, in content coordinates, what lies outside it is skipped, and the painter must
  /// have started in content coordinates. What lies behind a `cover` is skipped too.
  Renderer(Painter& painter, std::optional<Rect> area, const Node* cover = nullptr)
      : painter_(painter), area_(area), cover_(cover) {}

  /// The painter must be in the coordinates of the node's parent.
  void paint(Node& node, Look look = {});

 private:
  static void refresh(Node& node, const Matrix& parentMatrix, Rect clip, bool insideChanged);
  struct CoverSearch;
  static void searchCovers(const Node& node, const Matrix& parentMatrix, Rect area,
                           CoverSearch& search);

  Painter& painter_;
  std::optional<Rect> area_;
  /// Null once it has been reached.
  const Node* cover_;
};

}  // namespace quibbel
