// The base of the panels that slide up over the hub: friends, party and shop.
#pragma once

#include "core/screen.h"

namespace quibbel {

/// A panel is built hidden, in the screen's coordinates. What it must free goes into `onClose`.
/// A slide that is cancelled from outside removes the panel, so that none is left half way.
class SlidingPanel : public Screen {
 public:
  static constexpr double kSlideTime = 300;

  /// `riseTime` is the length of the slide up; with 0 the panel is there at once.
  SlidingPanel(Config& config, const Group& parent, double riseTime = kSlideTime);

  /// Puts the panel just below the screen.
  void positionOfGroup();
  void show();
  void transitionFromBottomtoTop();
  /// The three steps above, in their order.
  void slideIn();

  /// Clears `toGameList`, slides the panel down and then removes it. It stays the live instance
  /// until then, and a second call starts no second slide.
  void destroy();
  /// Takes the panel away at once.
  void remove() { close(); }
  bool isLeaving() const { return static_cast<bool>(slideDown_); }

 protected:
  /// Runs when the panel has come to rest in view.
  virtual void onArrived() {}
  /// Runs at each `destroy`, before the slide.
  virtual void onLeaving() {}

 private:
  double riseTime_;
  Transition slideUp_;
  Transition slideDown_;
};

}  // namespace quibbel
