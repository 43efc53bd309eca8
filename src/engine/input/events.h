// What the finger and the keys report.
#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"

namespace quibbel {

enum class TouchPhase { began, moved, ended, cancelled };

/// Positions are in content coordinates.
struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  Point at;
  /// Where this touch began.
  Point start;

  bool began() const { return phase == TouchPhase::began; }
  bool moved() const { return phase == TouchPhase::moved; }
  bool ended() const { return phase == TouchPhase::ended; }
  bool cancelled() const { return phase == TouchPhase::cancelled; }
};

/// Listeners answer true to swallow the event, and false to pass it on to what lies beneath.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(Point at)>;

enum class KeyPhase { down, up };

struct KeyEvent {
  /// "back" for the back key.
  std::string name;
  KeyPhase phase = KeyPhase::down;
  /// A listener sets this to suppress the key's default action; the others still get the event.
  bool handled = false;
};

}  // namespace quibbel
