/*
 * Draws the text, caret, marks and placeholder of a field, and turns points into places in the
 * shown text. show sets the label first, because caret, marks and scrolling are measured from it.
 * They share a sheet that slides to keep the caret in the room, while the placeholder stays fixed
 * to the frame.
 */
#include "engine/widgets/text_field_view.h"

#include <algorithm>

namespace quibbel {
namespace {

constexpr double kSideMargin = 8;
constexpr double kCaretWidth = 4;
constexpr double kUnderline = 4;
constexpr double kPlaceholderAlpha = 0.45;
constexpr Color kSelection = Color::hex(0x2F9BF0).withAlpha(0.4);

double shareBefore(Align align) {
  return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}

// The least change of `scroll` that brings a stretch into the room, without showing a void.
double revealing(double scroll, double start, double end, double room, double whole) {
  // With a room of 100 and a whole of 300, an end at 150 moves scroll from 0 to 50; going back to
  // 120 leaves it, and 30 pulls it to 30. If the stretch exceeds the room, its start wins.
  return std::clamp(std::min(std::max(scroll, end - room), start), 0.0,
                    std::max(0.0, whole - room));
}

}  // namespace

TextFieldView::TextFieldView(const Group& frame, const TextFieldParams& params)
    : room_{std::max(1.0, params.size.width - 2 * kSideMargin), params.size.height},
      align_(params.multiLine ? Align::left : params.align),
      multiLine_(params.multiLine),
      color_(params.color),
      prompt_(params.prompt) {
  newHitArea(frame, {}, params.size);
  LabelParams style{.fontSize = params.fontSize,
                    .color = color_,
                    .width = multiLine_ ? room_.width : 0,
                    .align = Align::left,
                    .anchor = kAnchorTopLeft,
                    .font = params.font};
  sheet_ = newGroup(frame);
  marks_ = newGroup(sheet_);
  label_ = newLabel(sheet_, style);
  caret_ = newRect(sheet_, {.fill = color_, .anchor = kAnchorTop});
  showCaret(false);

  style.text = params.placeholder;
  style.color = color_.withAlpha(kPlaceholderAlpha);
  style.anchor = {shareBefore(align_), multiLine_ ? 0 : 0.5};
  style.at = {(style.anchor.x - 0.5) * room_.width, (style.anchor.y - 0.5) * room_.height};
  style.maxWidth = room_.width;
  placeholder_ = newLabel(frame, style);
}

void TextFieldView::show(const Content& content) {
  label_.setText(content.text);
  placeholder_.setVisible(content.text.empty());
  prompt_.setVisible(content.text.empty() || content.text == " ");
  const Rect caret = label_.caretAt(content.caret);
  caret_.setPosition({caret.x, caret.y});
  caret_.setSize({kCaretWidth, caret.height});
  mark(content);
  scrollTo(caret);
}

void TextFieldView::scrollTo(const Rect& caret) {
  const Size text = label_.textSize();
  Point corner{-room_.width / 2, -room_.height / 2};
  if (multiLine_) {
    scroll_.y = revealing(scroll_.y, caret.top(), caret.bottom(), room_.height, text.height);
  } else {
    scroll_.x = revealing(scroll_.x, caret.x, caret.x, room_.width, text.width);
    // Alignment and scrolling never add up: spare room exists only when the text is narrower than
    // the room, and then scroll_ is held at 0.
    corner.x += std::max(0.0, room_.width - text.width) * shareBefore(align_);
    corner.y = -caret.centre().y;
  }
  sheet_.setPosition(corner - scroll_);
}

void TextFieldView::mark(const Content& content) const {
  marks_.removeChildren();
  for (Rect line : label_.boxesOf(content.markStart, content.markEnd)) {
    // A composition gets a line along the bottom of each box instead of a filled box.
    if (content.composing) line = {line.x, line.bottom() - kUnderline, line.width, kUnderline};
    newRect(marks_, {.at = line.centre(),
                     .size = line.size(),
                     .fill = content.composing ? color_ : kSelection});
  }
}

std::size_t TextFieldView::placeAt(Point at) const {
  return label_.offsetAt(sheet_.contentToLocal(at));
}

// A sideways step is a whole room wide, so it lands past the edge of the wrapped line, and an
// upward or downward one is a caret's height.
std::size_t TextFieldView::placeBeside(std::size_t place, Point steps) const {
  const Rect caret = label_.caretAt(place);
  return label_.offsetAt(caret.centre() + Point{steps.x * room_.width, steps.y * caret.height});
}

}  // namespace quibbel
