/*
 * Moves the panel's group between just below the screen and y 0. The two transition handles double
 * as state: a set `slideUp_` bars a second rise, and a set `slideDown_` means that the panel is
 * leaving.
 */
#include "ui/sliding_panel.h"

namespace quibbel {

SlidingPanel::SlidingPanel(Config& config, const Group& parent, double riseTime)
    : Screen(config, parent), riseTime_(riseTime) {
  group_.setVisible(false);
}

void SlidingPanel::positionOfGroup() { group_.setPosition({0, screenHeight()}); }

void SlidingPanel::show() { group_.setVisible(true); }

void SlidingPanel::transitionFromBottomtoTop() {
  if (slideUp_) return;
  // Puts the panel in place now, without waiting for the transition to do it.
  if (riseTime_ <= 0) group_.setY(0);
  slideUp_ = animate(group_, {.time = riseTime_,
                              .y = 0,
                              .easing = Easing::outCubic,
                              .onComplete = [this] { onArrived(); },
                              .onCancel =
                                  [this] {
                                    if (!isLeaving()) remove();
                                  }});
}

void SlidingPanel::slideIn() {
  positionOfGroup();
  show();
  transitionFromBottomtoTop();
}

void SlidingPanel::destroy() {
  globals().toGameList = false;
  onLeaving();
  if (isLeaving()) return;
  // Set before the rise is cancelled below: that cancel runs `onCancel`, which would remove the
  // panel at once if `isLeaving` were still false.
  slideDown_ = animate(group_, {.time = kSlideTime,
                                .y = screenHeight(),
                                .easing = Easing::inQuad,
                                .onComplete = [this] { remove(); },
                                .onCancel = [this] { remove(); }});
  slideUp_.cancel();
}

}  // namespace quibbel
