/*
 * Carries calls on a handle over to the node behind it. The methods lock the weak pointer through
 * node(), which answers nothing once the node has been removed, so a setter then falls through and
 * a getter gives its default. Placing and look go through get and set, which pick a field of
 * Properties by member pointer, while tree order, size, names and listeners go to the node itself.
 * The factories put a node in its parent first and then configure it through the handle.
 */
#include "engine/scene/display_object.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"

namespace quibbel {
namespace {

using Properties = Node::Properties;

// A group with a size of its own: it keeps the box and resize of Node, where GroupNode replaces
// both. It draws nothing and lies under no point itself, so ink is empty and covers is false.
class ContainerNode final : public Node {
 public:
  bool isGroup() const override { return true; }
  Rect ink() const override { return {}; }
  std::optional<Rect> clip() const override {
    return box().intersected(Node::clip().value_or(box()));
  }
  bool covers(Point /*local*/) const override { return false; }
};

// Value is deduced from the member pointer alone, so a fallback may be written as {1, 1}. Where
// none is passed, a removed object answers Value(), which makes its alpha 0 and not 1.
template <class Value>
Value get(const DisplayObject& object, Value Properties::*property,
          const std::type_identity_t<Value>& fallback = Value()) {
  const auto node = object.node();
  return node ? node->properties().*property : fallback;
}

template <class Value>
void set(const DisplayObject& object, Value Properties::*property,
         const std::type_identity_t<Value>& value) {
  if (const auto node = object.node()) node->set(property, value);
}

// Also turns what is not a number into 0.
double toShare(double value) { return value > 0 ? std::min(value, 1.0) : 0; }

}  // namespace

std::shared_ptr<Node> DisplayObject::node() const {
  // The lock can succeed after the removal, because Node::remove hands a share to the runtime to
  // be let go later. The flag makes the handle empty at once.
  auto alive = node_.lock();
  if (alive && alive->isRemoved()) alive.reset();
  return alive;
}

DisplayObject::operator bool() const { return node() != nullptr; }
// Handles whose objects have gone are equal to each other and to an empty one.
bool DisplayObject::operator==(const DisplayObject& other) const { return node() == other.node(); }

void DisplayObject::remove() const {
  if (const auto self = node()) self->remove();
}

// On an object that has already been removed the callback is dropped, not called.
void DisplayObject::onRemoved(Callback callback) const {
  if (const auto self = node()) self->onRemoved(std::move(callback));
}

Group DisplayObject::parent() const {
  const auto self = node();
  return self && self->parent() ? Group(self->parent()->weak_from_this()) : Group();
}

void DisplayObject::toFront() const { parent().insert(*this); }
void DisplayObject::toBack() const { parent().insert(0, *this); }

Group DisplayObject::asGroup() const {
  const auto self = node();
  return self && self->isGroup() ? Group(self) : Group();
}

Point DisplayObject::position() const { return get(*this, &Properties::position); }
double DisplayObject::x() const { return position().x; }
double DisplayObject::y() const { return position().y; }
void DisplayObject::setPosition(Point position) const {
  set(*this, &Properties::position, position);
}
void DisplayObject::setX(double x) const { setPosition({x, y()}); }
void DisplayObject::setY(double y) const { setPosition({x(), y}); }
void DisplayObject::moveBy(Point offset) const { setPosition(position() + offset); }

Size DisplayObject::size() const {
  const auto self = node();
  return self ? self->box().size() : Size();
}

void DisplayObject::setSize(Size size) const {
  if (const auto self = node()) self->resize(size);
}

double DisplayObject::width() const { return size().width; }
double DisplayObject::height() const { return size().height; }

void DisplayObject::setWidth(double width) const {
  // Keeps the height that was given, not the measured one, which can differ for a kind that
  // overrides givenSize.
  if (const auto self = node()) self->resize({width, self->givenSize().height});
}

void DisplayObject::setHeight(double height) const {
  if (const auto self = node()) self->resize({self->givenSize().width, height});
}

Point DisplayObject::anchor() const { return get(*this, &Properties::anchor, kAnchorCentre); }
void DisplayObject::setAnchor(Point anchor) const { set(*this, &Properties::anchor, anchor); }

double DisplayObject::xScale() const { return get(*this, &Properties::scale, {1, 1}).x; }
double DisplayObject::yScale() const { return get(*this, &Properties::scale, {1, 1}).y; }
void DisplayObject::setScale(double scale) const { setScale(scale, scale); }
void DisplayObject::setScale(double xScale, double yScale) const {
  set(*this, &Properties::scale, {xScale, yScale});
}
double DisplayObject::rotation() const { return get(*this, &Properties::rotation); }
void DisplayObject::setRotation(double degrees) const {
  set(*this, &Properties::rotation, degrees);
}

double DisplayObject::alpha() const { return get(*this, &Properties::alpha); }
void DisplayObject::setAlpha(double alpha) const { set(*this, &Properties::alpha, toShare(alpha)); }
bool DisplayObject::isVisible() const { return get(*this, &Properties::visible); }
void DisplayObject::setVisible(bool visible) const { set(*this, &Properties::visible, visible); }

// Climbs one group at a time until there is no parent. Alphas are tested singly and not
// multiplied, so 0.005 counts as shown here, though the renderer does not paint a node that faint.
bool DisplayObject::isShown() const {
  const Group holder = parent();
  return isVisible() && alpha() > 0 && (!holder || holder.isShown());
}

void DisplayObject::setSaturation(double saturation) const {
  set(*this, &Properties::saturation, toShare(saturation));
}

void DisplayObject::setMask(std::optional<Mask> mask) const {
  // Node follows the bitmap of a mask without a check, so a mask that has none must count as no
  // mask.
  if (mask && !mask->bitmap) mask.reset();
  set(*this, &Properties::mask, mask);
}

Rect DisplayObject::bounds() const {
  const auto self = node();
  return self ? self->matrix().map(self->box()) : Rect();
}

Rect DisplayObject::contentBounds() const {
  const auto self = node();
  return self ? self->contentMatrix().map(self->box()) : Rect();
}

Rect DisplayObject::visibleBounds() const {
  const auto self = node();
  if (!self) return {};
  Rect area = contentBounds().intersected(self->stage().area);
  // Starts at the node itself, so that its own mask counts too. Each clip is in its holder's local
  // coordinates and has to be mapped before it can be intersected.
  for (const Node* holder = self.get(); holder; holder = holder->parent()) {
    if (const auto clip = holder->clip())
      area = area.intersected(holder->contentMatrix().map(*clip));
  }
  return area;
}

Point DisplayObject::localToContent(Point local) const {
  const auto self = node();
  return self ? self->contentMatrix().map(local) : Point();
}

Point DisplayObject::contentToLocal(Point content) const {
  const auto self = node();
  // A zero scale, on the object or on a group around it, leaves a matrix with no inverse; the
  // answer is then the origin, as for a removed object.
  const auto inverse = self ? self->contentMatrix().inverted() : std::nullopt;
  return inverse ? inverse->map(content) : Point();
}

std::string DisplayObject::name() const {
  const auto self = node();
  return self ? self->name : std::string();
}

void DisplayObject::setName(std::string name) const {
  if (const auto self = node()) self->name = std::move(name);
}

void DisplayObject::onTouch(TouchListener listener) const {
  if (const auto self = node()) self->listeners.touch = std::move(listener);
}

void DisplayObject::onTap(TapListener listener) const {
  if (const auto self = node()) self->listeners.tap = std::move(listener);
}

// Takes the place of the touch listener. The flag is set as well because that listener answers for
// touches alone, and a tap without a listener would otherwise pass through.
void DisplayObject::onTouchEnded(Callback action) const {
  swallowTouches();
  onTouch([action = std::move(action)](const TouchEvent& event) {
    if (event.ended()) callIfSet(action);
    return true;
  });
}

void DisplayObject::swallowTouches() const {
  if (const auto self = node()) self->listeners.swallows = true;
}

void DisplayObject::setHitTestable(bool hitTestable) const {
  if (const auto self = node()) self->listeners.hitWhileHidden = hitTestable;
}

void DisplayObject::captureTouch() const {
  if (const auto self = node()) self->stage().captor = self;
}

void DisplayObject::releaseTouch() const {
  const auto self = node();
  if (!self) return;
  auto& captor = self->stage().captor;
  // Only the present captor can let go, so a late release does not take the touch from an object
  // that has captured it since.
  if (captor && captor->lock() == self) captor.reset();
}

void Group::insert(const DisplayObject& child) const { insert(numChildren(), child); }

void Group::insert(int index, const DisplayObject& child) const {
  const auto self = node();
  const auto newcomer = child.node();
  // Node::insert takes an unsigned index, in which -1 would become a huge number and put the child
  // in front; here it becomes 0, the back.
  if (self && newcomer) self->insert(std::max(index, 0), newcomer);
}

std::vector<DisplayObject> Group::children() const {
  std::vector<DisplayObject> handles;
  if (const auto self = node()) {
    for (const auto& child : self->children()) handles.emplace_back(child);
  }
  return handles;
}

int Group::numChildren() const {
  const auto self = node();
  return self ? static_cast<int>(self->children().size()) : 0;
}

void Group::removeChildren() const {
  // Walks a copy of the list, since each removal erases a child from the node's own.
  for (const DisplayObject& child : children()) child.remove();
}

Group newGroup(const Group& parent, Point at) {
  Group group(Node::make<GroupNode>(parent));
  group.setPosition(at);
  return group;
}

Group newContainer(const Group& parent, Point at, Size size) {
  Group container(Node::make<ContainerNode>(parent));
  container.setPosition(at);
  container.setSize(size);
  return container;
}

}  // namespace quibbel
