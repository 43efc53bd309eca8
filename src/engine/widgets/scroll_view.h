// A window onto content that is larger than it, moved by dragging or by the mouse wheel.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/display_object.h"

namespace quibbel {

class Engine;

enum class ScrollAxis { vertical, horizontal };

struct ScrollEvent {
  enum class Kind {
    /// A touch has come down on the view.
    began,
    /// The player has moved the content, by finger or by wheel.
    moved,
    /// The touch is over, whether or not it moved anything.
    ended,
    /// The player has run into the top (or left) end, or into the bottom (or right) end.
    startLimit,
    endLimit,
  };

  Kind kind = Kind::began;
};

/// A drag along the view's axis is taken from whatever it began on, which gets `cancelled`; so
/// buttons, touch areas and views of the other axis can lie inside without further ado.
class ScrollView : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  /// The parent of what scrolls. At the start its origin is the top left corner, padding aside.
  Group content() const;
  /// The length of the content along the axis. Unless set, it follows the content's far edge.
  double scrollLength() const;
  void setScrollLength(std::optional<double> length) const;

  /// How far the view has moved on from the start; negative while pulled down beyond it.
  double offset() const;
  double maxOffset() const;
  /// Moves there in `time` milliseconds. An offset beyond an end is kept until the next touch.
  void scrollTo(double offset, double time = 0, Callback onComplete = {}) const;
  void scrollToStart(double time = 0) const { scrollTo(0, time); }
  void scrollToEnd(double time = 0) const { scrollTo(maxOffset(), time); }
  /// A locked view ignores the player, but can still be moved by `scrollTo`.
  void setLocked(bool locked) const;
};

struct ScrollViewParams {
  /// The view's centre.
  Point at;
  Size size;
  ScrollAxis axis = ScrollAxis::vertical;
  /// Room before and after the content.
  double startPadding = 0;
  double endPadding = 0;
  bool showScrollBar = false;
  std::function<void(const ScrollEvent&)> onScroll;
};

ScrollView newScrollView(Engine& engine, const Group& parent, const ScrollViewParams& params);

}  // namespace quibbel
