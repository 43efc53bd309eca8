#include "engine/scene/renderer.h"

#include <utility>

namespace quibbel {
namespace {

// Veils that are only there to stop touches are this faint. They cannot be seen, but would cost as
// much as any other.
constexpr double kFaintest = 0.01;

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

std::optional<Renderer::Cover> Renderer::findCover(const Node& node, Rect area, double leastMeasure,
                                                   const Matrix& parentMatrix) {
  const auto isEnough = [&](const Rect& part) { return part.width * part.height >= leastMeasure; };
  const Node::Properties& properties = node.properties();
  area = area.intersected(node.extent_);
  if (!isEnough(area) || !(properties.alpha >= 1) || properties.mask) return std::nullopt;
  const Matrix matrix = parentMatrix * node.matrix();
  if (matrix.xy != 0 || matrix.yx != 0) return std::nullopt;

  const auto& children = node.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (auto cover = findCover(**child, area, leastMeasure, matrix)) return cover;
  }
  const Rect hidden = mapInside(matrix, node.opaque(), area);
  return isEnough(hidden) ? std::optional(Cover{&node, hidden}) : std::nullopt;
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
