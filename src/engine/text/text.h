// A label on the stage. Its text is plain, never markup, and may hold bytes that are not UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/display_object.h"

namespace quibbel {

enum class Align { left, centre, right };

/// Giving a label a width or a height changes its wrap box.
class Text : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  std::string text() const;
  void setText(std::string text) const;
  double fontSize() const;
  void setFontSize(double size) const;
  void setColor(Color color) const;
  /// A rim around the letters, for text over a busy picture.
  void setOutline(Color color, double width) const;
  /// The room that the letters take, which is less than `size` inside a wrap box.
  Size textSize() const;

  // For editing. Offsets count the bytes of a valid text; places are in the parent's coordinates.

  /// The caret before the byte at `offset`: without width, and a line high.
  Rect caretAt(std::size_t offset) const;
  /// The caret's offset nearest to `point`.
  std::size_t offsetAt(Point point) const;
  /// The boxes that cover the bytes from `from` up to `to`.
  std::vector<Rect> boxesOf(std::size_t from, std::size_t to) const;
};

struct LabelParams {
  std::string text;
  Point at;
  double fontSize = 40;
  Color color = kWhite;
  /// The wrap box, in whose middle the lines lie. With 0 it is as wide, or as high, as the text.
  double width = 0;
  double height = 0;
  /// How lines lie in the box.
  Align align = Align::centre;
  Point anchor = kAnchorCentre;
  /// Where given, the font shrinks as far as needed to keep the text, now and later, inside this.
  double maxWidth = 0;
  double maxHeight = 0;
  /// A font file as named among the assets; the system's font when empty.
  std::string font;
};

/// Shows `text` as it is. Screens use `newText`, which translates.
Text newLabel(const Group& parent, const LabelParams& params);

}  // namespace quibbel
