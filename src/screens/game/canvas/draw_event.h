// One step of a drawing: what the drawer sends as JSON, and the others get as a draw code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/json.h"

namespace quibbel {

struct DrawEvent {
  /// A stroke began, moved or ended. With the fill tool, `b` fills the background.
  bool b = false;
  bool m = false;
  bool e = false;
  /// Measured from the centre of the drawing area. A fill has no place.
  std::optional<Point> at;
  /// The id of an action.
  std::optional<std::string> ac;
  /// The id of a tool or a colour pack.
  std::optional<std::string> bh;
  /// The colour within its pack, or the size of the eraser.
  std::optional<int> c;
  /// Whether a time extension is paid with a free one.
  bool useFreeExtend = false;

  bool operator==(const DrawEvent&) const = default;
};

/// The body of the event's notify.
Json toJson(const DrawEvent& event, bool turnBased);

/// Any text can be read. A stroke whose place is no number comes out as an event that does nothing.
DrawEvent decodeDrawCode(std::string_view code);

}  // namespace quibbel
