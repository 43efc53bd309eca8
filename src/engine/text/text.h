// A label on the stage. Its text is plain, never markup, and may hold bytes that are not UTF-8.
#pragma once

#include <string>

#include "engine/scene/display_object.h"

namespace quibbel {

enum class Align { left, centre, right };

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
};

struct LabelParams {
  std::string text;
  Point at;
  double fontSize = 40;
  Color color = kWhite;
  /// The wrap box. With 0 the label is as wide, or as high, as its text.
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
