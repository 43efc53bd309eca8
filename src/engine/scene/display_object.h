// Handles on the objects of the scene graph. A handle is small and freely copied. Once its object
// has been removed, alone or with a parent, it tests false, its setters do nothing and its getters
// answer defaults, so a late callback can do no harm.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/input/events.h"

namespace quibbel {

class Bitmap;
class Group;
class Node;
class Text;

/// A picture whose white parts let the object through, to its eyes and to touches. It is centred on
/// the object's origin, at the picture's own size times `scale`; all outside it is hidden.
struct Mask {
  std::shared_ptr<const Bitmap> bitmap;
  Point offset;
  Point scale{1, 1};
  double rotation = 0;

  bool operator==(const Mask&) const = default;
};

class DisplayObject {
 public:
  DisplayObject() = default;
  explicit DisplayObject(std::weak_ptr<Node> node) : node_(std::move(node)) {}

  explicit operator bool() const;
  bool operator==(const DisplayObject& other) const;

  /// Removes the object and all it holds. Removing twice is harmless.
  void remove() const;
  /// Adds a callback for the moment when the object is removed, alone or with a parent.
  void onRemoved(Callback callback) const;
  Group parent() const;
  void toFront() const;
  void toBack() const;
  /// The same object as a group or a label; an empty handle when it is something else.
  Group asGroup() const;
  Text asText() const;

  /// The place of the anchor in the parent's coordinates.
  Point position() const;
  double x() const;
  double y() const;
  void setPosition(Point position) const;
  void setX(double x) const;
  void setY(double y) const;
  void moveBy(Point offset) const;

  /// The size before scaling. A group measures what it holds, and cannot be given a size.
  Size size() const;
  double width() const;
  double height() const;
  void setSize(Size size) const;
  void setWidth(double width) const;
  void setHeight(double height) const;
  /// The centre unless set. A plain group has no anchor: its origin lies at its position.
  Point anchor() const;
  void setAnchor(Point anchor) const;

  /// A negative scale mirrors.
  double xScale() const;
  double yScale() const;
  void setScale(double scale) const;
  void setScale(double xScale, double yScale) const;
  /// Degrees, clockwise.
  double rotation() const;
  void setRotation(double degrees) const;

  double alpha() const;
  void setAlpha(double alpha) const;
  bool isVisible() const;
  void setVisible(bool visible) const;
  /// Whether the object and all its groups are visible and not fully transparent.
  bool isShown() const;
  /// 1 is full colour and 0 is greyscale.
  void setSaturation(double saturation) const;
  void setGreyscale(bool grey = true) const { setSaturation(grey ? 0 : 1); }
  void setMask(std::optional<Mask> mask) const;

  /// The box that the object covers now, in its parent's coordinates and in content coordinates.
  Rect bounds() const;
  Rect contentBounds() const;
  /// What the containers and masks around the object, and the stage, leave of `contentBounds`.
  Rect visibleBounds() const;
  /// Local coordinates start at the centre of anything that has a size, whatever its anchor.
  Point localToContent(Point local) const;
  Point contentToLocal(Point content) const;

  /// A label by which tests find the object. An atlas image starts with the name of its frame.
  std::string name() const;
  void setName(std::string name) const;

  /// Each phase of a touch goes to the objects under the finger, from the front to the back and
  /// from each up through its groups, until a listener swallows it. Hidden and fully transparent
  /// objects are not hit. An object has one listener of each kind; an empty one clears it.
  void onTouch(TouchListener listener) const;
  /// A tap is raised after a touch that ended near its start, and travels in the same way.
  void onTap(TapListener listener) const;
  /// Swallows every touch, and calls `action` when one ends on the object.
  void onTouchEnded(Callback action) const;
  /// Swallows touches and taps for which the object has no listener of its own.
  void swallowTouches() const;
  /// Lets the object be hit even while it is hidden or transparent.
  void setHitTestable(bool hitTestable) const;
  /// Sends the rest of the current touch to this object alone, wherever the finger goes.
  void captureTouch() const;
  void releaseTouch() const;

  /// For the engine's own use; empty once the object has been removed.
  std::shared_ptr<Node> node() const;

 private:
  std::weak_ptr<Node> node_;
};

/// Holds other objects, which are drawn in their order, the last in front.
class Group : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  /// Takes `child` from its present parent and puts it in front, or at `index` from the back. It
  /// keeps its position's numbers.
  void insert(const DisplayObject& child) const;
  void insert(int index, const DisplayObject& child) const;
  std::vector<DisplayObject> children() const;
  int numChildren() const;
  void removeChildren() const;
};

// Every factory puts its object in front in `parent`, and answers an empty handle when the parent
// has been removed.

Group newGroup(const Group& parent, Point at = {});
/// A group that shows, and lets be touched, only what lies inside `size`. Its origin is its centre.
Group newContainer(const Group& parent, Point at, Size size);

}  // namespace quibbel
