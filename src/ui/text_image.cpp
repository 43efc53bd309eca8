/*
 * Sets the pieces by a running position, starts a new row when the width is used up, and finally
 * moves the whole group so that its bounds are centred on the given point. The line keeps a
 * pointer to the `Config`, which must outlive it.
 */
#include "ui/text_image.h"

#include "core/config.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

/// The size of a blank, which gives the gap between pieces and the step between rows.
Size measureBlank(Config& config, const Group& parent, double fontSize) {
  // Built for measuring and removed again, so that it does not count in the bounds by which the
  // line is centred.
  const Text blank = newText(
      config, parent, {.text = " ", .fontSize = fontSize, .font = "", .dontTransalte = true});
  const Size size = blank.size();
  blank.remove();
  return size;
}

}  // namespace

textImage textImage::newText(Config& config, const textLineParams& params) {
  textImage line;
  line.config_ = &config;
  line.group_ = newGroup(params.parent.value_or(config.engine.stage().root()));
  const Size blank = measureBlank(config, line.group_, params.fontSize);

  Point next;
  double rowWidth = 0;
  for (const LinePiece& piece : params.texts) {
    const DisplayObject& object = line.objs_.emplace_back(line.addPiece(piece, params));
    const double width = object.bounds().width;
    // The sum leaves out the gaps. At a width of 1000, pieces of 600 and 500 make 1100, so the
    // second opens a row at x 0, and the sum restarts at 500.
    if (rowWidth + width > params.width) {
      object.setPosition({width / 2, next.y + blank.height});
      rowWidth = width;
    } else {
      object.setPosition({next.x + width / 2 + blank.width, next.y});
      rowWidth += width;
    }
    next = object.position() + Point{width / 3, 0};
  }
  line.group_.moveBy(params.at - line.group_.bounds().centre());
  return line;
}

DisplayObject textImage::addPiece(const LinePiece& piece, const textLineParams& params) const {
  if (const auto* object = std::get_if<DisplayObject>(&piece.content)) {
    // A ready object joins the line's group, so it moves and goes with the line.
    group_.insert(*object);
    return *object;
  }
  // Inside the class a plain `newText` would name the static member.
  return quibbel::newText(*config_, group_,
                          {.text = std::get<std::string>(piece.content),
                           .fontSize = params.fontSize,
                           .color = piece.color,
                           .width = params.width,
                           .align = params.align});
}

void textImage::changeToText(int index, std::string ch) {
  if (!group_ || objs_.empty()) return;
  // Index 1 is the first piece; `at` throws for one out of range.
  DisplayObject& piece = objs_.at(index - 1);
  // Read before the old piece is removed.
  const Point at = piece.position();
  piece.remove();
  piece = quibbel::newText(*config_, group_,
                           {.text = std::move(ch), .at = at, .color = kBlack, .font = ""});
}

void textImage::setGroupPosY(double y) const {
  // Moves by the difference: from a centre at 120 to a `y` of 300 is 180.
  group_.moveBy({0, y - group_.bounds().centre().y});
  group_.toFront();
}

}  // namespace quibbel
