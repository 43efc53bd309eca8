// The look of a text field: its text, placeholder, selection, composition and caret, scrolled so
// that the caret shows. Places are byte offsets into the text that is shown.
#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/shape.h"
#include "engine/widgets/text_field.h"

namespace quibbel {

class TextFieldView {
 public:
  struct Content {
    std::string text;
    std::size_t caret = 0;
    /// The marked stretch is underlined while composing, and otherwise shown as selected.
    std::size_t markStart = 0;
    std::size_t markEnd = 0;
    bool composing = false;
  };

  TextFieldView(const Group& frame, const TextFieldParams& params);

  void show(const Content& content);
  void showCaret(bool visible) const { caret_.setVisible(visible && !prompt_.isVisible()); }

  /// Both in content coordinates.
  Rect caretArea() const { return caret_.contentBounds(); }
  std::size_t placeAt(Point at) const;
  /// The place nearest to the caret's after a move by whole field widths and lines.
  std::size_t placeBeside(std::size_t place, Point steps) const;

 private:
  void scrollTo(const Rect& caret);
  void mark(const Content& content) const;

  Size room_;
  Align align_;
  bool multiLine_;
  Color color_;
  DisplayObject prompt_;
  Text placeholder_;
  /// Holds all that scrolls; its origin is the text's top left corner.
  Group sheet_;
  Group marks_;
  Text label_;
  Shape caret_;
  Point scroll_;
};

}  // namespace quibbel
