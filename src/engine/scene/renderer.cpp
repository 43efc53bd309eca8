#include "engine/scene/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quibbel {
namespace {

// Veils that are only there to stop touches are this faint. They cannot be seen, but would cost as
// much as any other.
constexpr double kFaintest = 0.01;
constexpr double kTolerance = 1e-9;
// A turned picture fades out over its last pixel.
constexpr double kFadedEdge = 2;

bool shows(const Node& node) {
  return node.properties().visible && node.properties().alpha > kFaintest;
}

bool holds(const Node& node, const Node* inner) {
  while (inner && inner != &node) inner = inner->parent();
  return inner != nullptr;
}

Rect mapInside(const Matrix& matrix, const Rect& local, const Rect& clip) {
  return local.empty() ? Rect() : matrix.map(local).intersected(clip);
}

// The upright box that a box hides once it has been placed; for one that is turned, the largest
// square around its centre, less what smoothing fades at its edges. Nothing when it is mirrored,
// skewed or stretched unevenly as well.
Rect hiddenThrough(const Matrix& matrix, const Rect& local) {
  if (local.empty()) return {};
  if (matrix.xy == 0 && matrix.yx == 0) return matrix.map(local);
  if (std::abs(matrix.xx - matrix.yy) > kTolerance ||
      std::abs(matrix.xy + matrix.yx) > kTolerance) {
    return {};
  }
  const double squared = matrix.xx * matrix.xx + matrix.yx * matrix.yx;
  const double side =
      std::min(local.width, local.height) * squared / (std::abs(matrix.xx) + std::abs(matrix.yx)) -
      2 * kFadedEdge;
  return side > 0 ? Rect::around(matrix.map(local.centre()), {side, side}) : Rect();
}

}  // namespace

void Renderer::collectDamage(Node& top, const Rect& stageArea) {
  refresh(top, {}, stageArea, false);
}

void Renderer::refresh(Node& node, const Matrix& parentMatrix, Rect clip, bool insideChanged) {
  if (!std::exchange(node.onChangedPath_, false) && !insideChanged) return;
  const bool changed = std::exchange(node.changed_, false);
  const Rect changedArea = std::exchange(node.changedArea_, {});
  const Rect before = std::exchange(node.extent_, {});
  Damage& damage = node.stage().damage;

  if (shows(node)) {
    const Matrix matrix = parentMatrix * node.matrix();
    if (const auto own = node.clip()) clip = mapInside(matrix, *own, clip);
    node.extent_ = mapInside(matrix, node.ink(), clip);
    for (const auto& child : node.children()) {
      refresh(*child, matrix, clip, insideChanged || changed);
      node.extent_ = node.extent_.united(child->extent_);
    }
    damage.add(mapInside(matrix, changedArea, clip));
  }
  if (changed && !insideChanged) {
    damage.add(before);
    damage.add(node.extent_);
  }
}

struct Renderer::CoverSearch {
  double leastMeasure;
  const Node* floor;
  /// Whether the walk, which follows the order of painting, has passed the floor.
  bool passed;
  std::optional<Cover> found;
};

std::optional<Renderer::Cover> Renderer::findCover(const Node& top, const Rect& area,
                                                   double leastMeasure, const Node* floor) {
  CoverSearch search{leastMeasure, floor, floor == nullptr, std::nullopt};
  searchCovers(top, {}, area, search);
  return search.found;
}

void Renderer::searchCovers(const Node& node, const Matrix& parentMatrix, Rect area,
                            CoverSearch& search) {
  const auto measure = [](const Rect& part) { return part.width * part.height; };
  const Node::Properties& properties = node.properties();
  area = area.intersected(node.extent_);
  // Nothing inside a faded or masked node hides what lies behind it.
  if (measure(area) < search.leastMeasure || !(properties.alpha >= 1) || properties.mask) {
    if (!search.passed && holds(node, search.floor)) search.passed = true;
    return;
  }
  const Matrix matrix = parentMatrix * node.matrix();
  if (search.passed) {
    const Rect hidden = hiddenThrough(matrix, node.opaque()).intersected(area);
    const double hiddenMeasure = measure(hidden);
    if (hiddenMeasure >= search.leastMeasure &&
        (!search.found || hiddenMeasure >= measure(search.found->area))) {
      search.found = Cover{&node, hidden};
    }
  }
  if (&node == search.floor) search.passed = true;
  for (const auto& child : node.children()) searchCovers(*child, matrix, area, search);
}

void Renderer::paint(Node& node, Look look) {
  if (cover_ == &node) cover_ = nullptr;
  if (cover_ && !holds(node, cover_)) return;
  if (!shows(node) || (area_ && node.extent_.intersected(*area_).empty())) return;
  const Node::Properties& properties = node.properties();
  look = look * Look{properties.alpha, properties.saturation};

  const Painter::Scope scope(painter_);
  painter_.transform(node.matrix());
  if (const auto clip = node.clip()) painter_.clip(*clip);
  if (properties.mask) {
    // Cairo sets aside a picture of the whole clip for the mask, so the clip should hold no more
    // than the node.
    if (area_) painter_.clipAround(node.extent_);
    painter_.beginMask();
  }
  if (!cover_) node.draw(painter_, look);
  for (const auto& child : node.children()) paint(*child, look);
  if (properties.mask) painter_.endMask(*properties.mask->bitmap, node.maskMatrix());
}

}  // namespace quibbel
