/*
 * Builds a button from a group, an image and a face group, and attaches their shared state to the
 * group's node. The `Button` methods find that state through the node, so copies of a button act
 * on the same one. Touches go to `handle`, which updates the look before it reports to the
 * callbacks.
 */
#include "engine/widgets/button.h"

#include <memory>
#include <utility>

#include "engine/scene/image.h"
#include "engine/scene/node.h"

namespace quibbel {
namespace {

// A finger may stray this far beyond the frame before the press is given up.
constexpr double kSlack = 20;

struct ButtonState {
  PlainButtonParams params;
  Button button;
  Image frame;
  Group face;
  bool enabled = true;
  bool held = false;

  void hold(bool down) {
    held = down;
    // Without an `overFrame` the resting frame stays, and only the face moves.
    frame.setFrame(down && params.overFrame ? params.overFrame : params.defaultFrame);
    face.setY(down ? params.sink : 0);
  }

  // Follows a press from start to end. Only a touch that began while the button was enabled sets
  // `held`; other phases are dropped. Straying beyond the slack, or being disabled during the
  // press, turns the event into a cancellation, even if the finger was just lifted. That clears
  // `held`, so sliding back does not resume the press.
  void handle(TouchEvent event) {
    if (event.began()) {
      if (!enabled) return;
      button.captureTouch();
      hold(true);
    } else if (!held) {
      return;
    } else if (!enabled || !frame.contentBounds().grown(kSlack).contains(event.at)) {
      event.phase = TouchPhase::cancelled;
    }
    if (event.ended() || event.cancelled()) hold(false);
    report(event);
  }

  void report(const TouchEvent& event) const {
    if (params.onEvent) {
      params.onEvent(event);
    } else if (event.began()) {
      callIfSet(params.onPress);
    } else if (event.ended()) {
      callIfSet(params.onRelease);
    }
  }
};

// Null for an empty button or one not made by `newPlainButton`; the methods below then do nothing
// or return defaults.
std::shared_ptr<ButtonState> stateOf(const Button& button) {
  const auto node = button.node();
  return node ? node->attached<ButtonState>() : nullptr;
}

}  // namespace

void Button::setEnabled(bool enabled) const {
  if (const auto state = stateOf(*this)) state->enabled = enabled;
}

bool Button::isEnabled() const {
  const auto state = stateOf(*this);
  return state && state->enabled;
}

Group Button::face() const {
  const auto state = stateOf(*this);
  return state ? state->face : Group();
}

Size Button::frameSize() const {
  const auto state = stateOf(*this);
  return state ? state->frame.size() : Size();
}

Button newPlainButton(const Group& parent, const PlainButtonParams& params) {
  Button button(newGroup(parent, params.at).node());
  if (!button) return {};
  const auto state = std::make_shared<ButtonState>(
      ButtonState{.params = params,
                  .button = button,
                  .frame = newImage(button, params.defaultFrame, {.size = params.size}),
                  .face = newGroup(button)});
  button.node()->attach(state);
  button.swallowTouches();
  button.onTouch([state](const TouchEvent& event) {
    state->handle(event);
    return true;
  });
  return button;
}

}  // namespace quibbel
