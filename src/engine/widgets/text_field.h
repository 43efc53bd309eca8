// A box to type into. It draws only its text, caret and selection; the screen supplies the frame.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/display_object.h"
#include "engine/text/text.h"

namespace quibbel {

class Engine;

enum class EditPhase {
  /// The field has got the focus.
  began,
  /// The player has changed the text. What an input method is still composing is not reported.
  editing,
  /// The return key in a single-line field, which keeps the focus.
  submitted,
  /// The field has lost the focus.
  ended,
};

struct EditEvent {
  EditPhase phase = EditPhase::began;
  /// The whole text, in every phase.
  std::string text;
  /// While editing: the text before the change, and what was typed or pasted.
  std::string oldText;
  std::string newCharacters;
};

/// A touch on the field gives it the focus, and `engine.keyboard().dismiss()` takes it away. A
/// field that is hidden loses it; one that is removed loses it without an event.
class TextField : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  std::string text() const;
  /// Raises no event, and may be called from inside one. The caret goes to the end.
  void setText(const std::string& text) const;
  void focus() const;
  bool hasFocus() const;
};

struct TextFieldParams {
  /// The field's centre.
  Point at;
  Size size;
  double fontSize = 40;
  Color color = kBlack;
  /// A font file as named among the assets; the system's font when empty.
  std::string font;
  /// Shown faintly while the field is empty.
  std::string placeholder;
  /// The screen's own placeholder and cursor. The field shows it, and no caret, while it holds at
  /// most a blank and nothing is being composed.
  DisplayObject prompt;
  /// For a single line; several lines always start at the left.
  Align align = Align::left;
  /// Shows dots, and refuses to copy.
  bool secure = false;
  /// Wraps its text, and takes the return key as a line break.
  bool multiLine = false;
  std::function<void(const EditEvent&)> onEdit;
};

TextField newTextField(Engine& engine, const Group& parent, const TextFieldParams& params);

}  // namespace quibbel
