// Carries typing, from the window or from a test, to the text field that has the focus.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace quibbel {

class Runtime;

enum class EditKey {
  left,
  right,
  up,
  down,
  home,
  end,
  backspace,
  deleteForward,
  enter,
  selectAll,
  copy,
  cut,
  paste,
};

struct KeyModifiers {
  /// Moving the caret selects.
  bool select = false;
  /// Moving and deleting go by words.
  bool byWord = false;
};

/// What the keyboard needs of a field.
class KeyboardTarget {
 public:
  virtual ~KeyboardTarget() = default;

  virtual void focusChanged(bool focused) = 0;
  virtual void type(const std::string& text) = 0;
  virtual void compose(const std::string& text) = 0;
  virtual void press(EditKey key, KeyModifiers modifiers) = 0;
  /// In content coordinates.
  virtual Rect caretArea() const = 0;
};

class Keyboard {
 public:
  explicit Keyboard(Runtime& runtime) : runtime_(runtime) {}

  /// Whether a field has the focus.
  bool isUp() const { return !target_.expired(); }
  /// Takes the focus from the field that has it.
  void dismiss() { focus(nullptr); }

  /// Enters finished text at the caret.
  void type(const std::string& text);
  /// Shows what an input method is composing; an empty text ends the composition.
  void compose(const std::string& text);
  void press(EditKey key, KeyModifiers modifiers = {});
  /// Where an input method should put its list of candidates.
  std::optional<Rect> caretArea() const;

  /// For the fields' own use.
  void focus(const std::shared_ptr<KeyboardTarget>& target);
  bool isFocused(const KeyboardTarget& target) const { return target_.lock().get() == &target; }

 private:
  Runtime& runtime_;
  std::weak_ptr<KeyboardTarget> target_;
};

}  // namespace quibbel
