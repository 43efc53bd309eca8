// A text broken into lines and shaped. Places are measured from the top left of its wrap box.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/text.h"

namespace quibbel {

class Painter;

struct TextStyle {
  Color color = kWhite;
  Color outlineColor;
  double outlineWidth = 0;

  bool operator==(const TextStyle&) const = default;
};

class TextLayout {
 public:
  TextLayout(std::string_view font, Align align);
  ~TextLayout();

  /// Lines wrap at `width`, unless that is 0.
  void layOut(std::string_view text, double fontSize, double width);

  /// The room of the lines, which all have the same height whatever fonts they use.
  Size size() const { return size_; }
  /// A box around every mark of the letters.
  Rect ink() const { return ink_; }

  Rect caretAt(std::size_t offset) const;
  std::size_t offsetAt(Point point) const;
  std::vector<Rect> boxesOf(std::size_t from, std::size_t to) const;

  void draw(Painter& painter, const TextStyle& style) const;

 private:
  struct Shaped;

  int clamped(std::size_t offset) const;
  double lineHeight() const;
  double baseline(std::size_t line) const;
  double toUnits(int length) const;

  std::unique_ptr<Shaped> shaped_;
  double fontSize_ = 0;
  Size size_;
  Rect ink_;
};

}  // namespace quibbel
