/*
 * Keeps the tree of nodes, in which a parent owns its children and a child points back without
 * owning. A change sets flags on the node and marks the path up to the top, by which the renderer
 * finds the branches to refresh. A node that leaves the tree reports its last extent as damage
 * itself, since the renderer no longer meets it there.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/bitmap.h"
#include "engine/time/runtime.h"

namespace quibbel {

void Node::insert(std::size_t index, const std::shared_ptr<Node>& child) {
  for (const Node* holder = this; holder; holder = holder->parent_) {
    if (holder == child.get()) return;
  }
  // Having this parent means that the list is not empty, so size() - 1 cannot wrap.
  const bool inPlace =
      child->parent_ == this && children_[std::min(index, children_.size() - 1)] == child;
  if (inPlace) return;
  child->detach();
  // Cut down only now, as detaching may have shortened this very list: of A, B and C, A moved to 3
  // lands at 2, in front.
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
  children_.insert(children_.begin() + place, child);
  child->parent_ = this;
  child->stage_ = stage_;
  child->invalidate();
}

void Node::remove() {
  if (removed_) return;
  // The callbacks run last, so that they find the scene graph in order.
  Runtime& runtime = stage_->runtime;
  // Hands over a share first, because detach drops the parent's, which may be the last, while this
  // method still runs.
  runtime.deleteLater(shared_from_this());
  detach();
  std::vector<Callback> callbacks;
  markRemoved(callbacks);
  for (const Callback& callback : callbacks) runtime.dispatch(callback);
}

void Node::detach() {
  if (!parent_) return;
  stage_->damage.add(std::exchange(extent_, {}));
  Node* holder = std::exchange(parent_, nullptr);
  holder->markPath();
  std::erase_if(holder->children_, [this](const auto& child) { return child.get() == this; });
}

void Node::markRemoved(std::vector<Callback>& callbacks) {
  removed_ = true;
  for (Callback& callback : std::exchange(removalCallbacks_, {})) {
    callbacks.push_back(std::move(callback));
  }
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    child->markRemoved(callbacks);
  }
}

std::shared_ptr<void> Node::attached(std::type_index type) const {
  for (const auto& [kind, state] : attachments_) {
    if (kind == type) return state;
  }
  return nullptr;
}

Matrix Node::matrix() const {
  const Properties& own = properties_;
  const Matrix placed = Matrix::placing(own.position, own.scale, own.rotation);
  if (own.anchor == kAnchorCentre) return placed;
  // Shifts the centre away from the position: an anchor x of 0 with a width of 100 puts it 50 to
  // the right in local units.
  return placed * Matrix::placing({(0.5 - own.anchor.x) * own.size.width,
                                   (0.5 - own.anchor.y) * own.size.height});
}

Matrix Node::contentMatrix() const {
  return parent_ ? parent_->contentMatrix() * matrix() : matrix();
}

Matrix Node::maskMatrix() const {
  const Mask& mask = *properties_.mask;
  return Matrix::placing(mask.offset, mask.scale, mask.rotation);
}

std::optional<Rect> Node::clip() const {
  if (!properties_.mask) return std::nullopt;
  return maskMatrix().map(Rect::around({}, properties_.mask->bitmap->size()));
}

bool Node::admits(Point local) const {
  if (const auto area = clip(); area && (area->empty() || !area->contains(local))) return false;
  if (!properties_.mask) return true;
  const auto toMask = maskMatrix().inverted();
  if (!toMask) return false;
  const Bitmap& mask = *properties_.mask->bitmap;
  const Rect area = Rect::around({}, mask.size());
  const Point at = toMask->map(local);
  // The clip is an upright box, so a turned mask leaves corners in it that lie outside the picture
  // and have no pixel.
  if (!area.contains(at)) return false;
  const Color color = mask.pixel(static_cast<int>(at.x - area.x), static_cast<int>(at.y - area.y));
  // Green stands for brightness: 0.8 at an alpha of 0.6 gives 0.48 and is kept out.
  return color.g * color.a >= 0.5;
}

void Node::invalidate() {
  changed_ = true;
  markPath();
}

void Node::invalidate(const Rect& area) {
  changedArea_ = changedArea_.united(area);
  markPath();
}

void Node::markPath() {
  onChangedPath_ = true;
  // Stops at a marked holder, since an earlier climb went on from there.
  for (Node* holder = parent_; holder && !holder->onChangedPath_; holder = holder->parent_) {
    holder->onChangedPath_ = true;
  }
}

Rect GroupNode::box() const {
  Rect all;
  // Measured afresh on each call, hidden children included; without children the box is empty.
  for (const auto& child : children()) all = all.united(child->matrix().map(child->box()));
  return all;
}

}  // namespace quibbel
