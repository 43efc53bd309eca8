#include "engine/widgets/keyboard.h"

#include "engine/time/runtime.h"

namespace quibbel {

void Keyboard::type(const std::string& text) {
  if (const auto target = target_.lock()) runtime_.dispatch([&] { target->type(text); });
}

void Keyboard::compose(const std::string& text) {
  if (const auto target = target_.lock()) runtime_.dispatch([&] { target->compose(text); });
}

void Keyboard::press(EditKey key, KeyModifiers modifiers) {
  if (const auto target = target_.lock()) runtime_.dispatch([&] { target->press(key, modifiers); });
}

std::optional<Rect> Keyboard::caretArea() const {
  const auto target = target_.lock();
  return target ? std::optional(target->caretArea()) : std::nullopt;
}

void Keyboard::focus(const std::shared_ptr<KeyboardTarget>& target) {
  const auto previous = target_.lock();
  if (previous == target) return;
  // The field that is left hears of it while none has the focus, so a listener that dismisses the
  // keyboard when its field ends does not take the focus from the next one.
  target_.reset();
  if (previous) previous->focusChanged(false);
  if (!target) return;
  if (const auto usurper = target_.lock()) {
    if (usurper == target) return;
    target_.reset();
    usurper->focusChanged(false);
  }
  target_ = target;
  target->focusChanged(true);
}

}  // namespace quibbel
