// The object behind a display object's handle. It is for the engine's own use: widgets attach their
// state to it, and new kinds of objects derive from it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/paint/painter.h"
#include "engine/scene/damage.h"
#include "engine/scene/display_object.h"

namespace quibbel {

class Runtime;

/// What all the nodes of a stage share.
struct StageState {
  Runtime& runtime;
  /// These two are in content coordinates.
  Rect area;
  Damage damage;
  /// The node that has captured the current touch.
  std::optional<std::weak_ptr<Node>> captor;
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  struct Properties {
    Point position;
    Size size;
    Point anchor = kAnchorCentre;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    double saturation = 1;
    bool visible = true;
    std::optional<Mask> mask;
  };

  struct Listeners {
    TouchListener touch;
    TapListener tap;
    /// Gets the notches turned over this node or its children, innermost first; y is positive when
    /// the wheel is turned away from the user. It answers whether it used them.
    std::function<bool(Point notches)> wheel;
    /// Sees each phase of a touch that began on this node or its children, before they do and
    /// innermost first. By answering true it takes the touch over: all others who saw it get
    /// `cancelled`, the remaining phases come here alone, and no tap follows.
    TouchListener watch;
    /// Stands in for an absent `touch` or `tap`.
    bool swallows = false;
    bool hitWhileHidden = false;
  };

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  /// Makes a node of the given kind in front in `parent`; nothing when that has been removed.
  template <class Kind, class... Arguments>
  static std::shared_ptr<Kind> make(const Group& parent, Arguments&&... arguments) {
    const auto holder = parent.node();
    if (!holder) return nullptr;
    auto node = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
    holder->insert(holder->children().size(), node);
    return node;
  }
  /// The node of `object` when it is alive and of the given kind.
  template <class Kind>
  static std::shared_ptr<Kind> of(const DisplayObject& object) {
    return std::dynamic_pointer_cast<Kind>(object.node());
  }

  StageState& stage() const { return *stage_; }
  bool isRemoved() const { return removed_; }
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  /// Does nothing when `child` is this node or holds it.
  void insert(std::size_t index, const std::shared_ptr<Node>& child);
  void remove();
  void onRemoved(Callback callback) { removalCallbacks_.push_back(std::move(callback)); }

  const Properties& properties() const { return properties_; }
  template <class Value>
  void set(Value Properties::*property, const std::type_identity_t<Value>& value) {
    update(properties_.*property, value);
  }
  virtual void resize(Size size) { set(&Properties::size, size); }
  /// What `resize` was given, which for a label is its wrap box.
  virtual Size givenSize() const { return properties_.size; }

  /// Keeps one object of each type for as long as the node exists, which is until the end of the
  /// frame in which it is removed.
  template <class State>
  void attach(std::shared_ptr<State> state) {
    attachments_.insert(attachments_.begin(), {typeid(State), std::move(state)});
  }
  template <class State>
  std::shared_ptr<State> attached() const {
    return std::static_pointer_cast<State>(attached(typeid(State)));
  }

  /// From local coordinates to the parent's, and to content coordinates.
  Matrix matrix() const;
  Matrix contentMatrix() const;

  virtual bool isGroup() const { return false; }
  /// The box that is measured, in local coordinates; by default the size around the origin.
  virtual Rect box() const { return Rect::around({}, properties_.size); }
  /// The box outside which `draw` leaves no mark.
  virtual Rect ink() const { return box(); }
  /// A box in which `draw`, unless faded, hides whatever lies behind.
  virtual Rect opaque() const { return {}; }
  /// The box outside which nothing of the node or its children shows.
  virtual std::optional<Rect> clip() const;
  /// Whether the node itself, leaving its children aside, lies under a local point.
  virtual bool covers(Point local) const { return box().contains(local); }
  /// Whether the clip and the mask let a local point through.
  bool admits(Point local) const;
  virtual void draw(Painter& /*painter*/, Look /*look*/) {}

  /// Has the whole node, or a local area of it, painted again.
  void invalidate();
  void invalidate(const Rect& area);

  Listeners listeners;
  std::string name;

 protected:
  /// Gives a field that `draw` reads a new value.
  template <class Value>
  void update(Value& field, const std::type_identity_t<Value>& value) {
    if (field == value) return;
    field = value;
    invalidate();
  }

 private:
  friend class Renderer;
  friend class Stage;

  std::shared_ptr<void> attached(std::type_index type) const;
  void detach();
  void markRemoved(std::vector<Callback>& callbacks);
  void markPath();
  Matrix maskMatrix() const;

  StageState* stage_ = nullptr;
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  Properties properties_;
  std::vector<Callback> removalCallbacks_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> attachments_;
  bool removed_ = false;

  /// Where the node and its children were last seen, in content coordinates.
  Rect extent_;
  Rect changedArea_;
  bool changed_ = false;
  /// Whether this node or one inside it has changed.
  bool onChangedPath_ = false;
};

/// A plain group: it has no size or anchor of its own, and measures what it holds.
class GroupNode : public Node {
 public:
  bool isGroup() const override { return true; }
  void resize(Size /*size*/) override {}
  Rect box() const override;
  Rect ink() const override { return {}; }
  bool covers(Point /*local*/) const override { return false; }
};

}  // namespace quibbel
