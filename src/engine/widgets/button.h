// A button drawn from two frames: one at rest, and one while it is held down.
#pragma once

#include <optional>

#include "engine/scene/bitmap.h"
#include "engine/scene/display_object.h"

namespace quibbel {

/// The button is a group centred on its position, so labels and icons can be put into it.
class Button : public Group {
 public:
  using Group::Group;

  /// A disabled button looks the same and ignores touches.
  void setEnabled(bool enabled) const;
  bool isEnabled() const;
  /// The group that sinks with the button's face while it is held down.
  Group face() const;
  /// The size of the frames, whatever else the button holds.
  Size frameSize() const;
};

struct PlainButtonParams {
  SheetFrame defaultFrame;
  SheetFrame overFrame;
  Point at;
  /// The resting frame's own size unless given.
  std::optional<Size> size;
  /// How far `face` sinks.
  double sink = 0;
  Callback onPress;
  /// A touch that leaves the button, or that a scroll view takes over, is cancelled instead.
  Callback onRelease;
  /// Gets every phase, in place of the two above.
  std::function<void(const TouchEvent&)> onEvent;
};

/// Screens use `newButton`, which adds translated labels.
Button newPlainButton(const Group& parent, const PlainButtonParams& params);

}  // namespace quibbel
