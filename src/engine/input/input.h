// Takes the finger, the wheel and the keys from a window or a test to the objects and listeners
// that want them. Positions are in content coordinates. A widget that needs the wheel, or wants to
// take touches over from its children, sets the `listeners` of its node.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/events.h"
#include "engine/scene/display_object.h"
#include "engine/time/signal.h"

namespace quibbel {

class Runtime;
class Stage;

class Input {
 public:
  Input(Runtime& runtime, Stage& stage);
  ~Input();

  /// Without a touch under way all but the first do nothing.
  void touchDown(Point at);
  void touchMove(Point at);
  void touchUp(Point at);
  void touchCancel();
  bool isTouching() const { return touch_ != nullptr; }

  /// `notches.y` is positive when the wheel is turned away from the user.
  void wheel(Point at, Point notches);
  /// Raises `keyEvent`, and then the default action unless a listener has handled the key.
  void key(KeyEvent event);

  /// The objects that a touch at `at` lies on, from the front. Groups are not among them.
  std::vector<DisplayObject> objectsAt(Point at) const;
  /// The first object, or group, with a listener that a touch or tap at `at` would reach.
  DisplayObject receiverAt(Point at) const;

  /// Forgets the touch and every listener.
  void clear();

  Signal<KeyEvent&> keyEvent;
  std::function<void(const KeyEvent&)> defaultKeyAction;
  /// Every phase of every touch, before any object gets it.
  Signal<const TouchEvent&> touchEvent;

 private:
  class Touch;

  void deliver(TouchPhase phase, Point at);

  Runtime& runtime_;
  Stage& stage_;
  std::shared_ptr<Touch> touch_;
};

}  // namespace quibbel
