#include "screens/game/canvas/mark.h"

#include <cmath>
#include <cstdint>

#include "engine/scene/bitmap.h"

namespace quibbel::canvas {
namespace {

/// A gap of no more separations than this is left without stamps in between.
constexpr double kWidestBareGap = 1.3;
constexpr Color kHighlighterStreak = kWhite.withAlpha(0.55);

/// A number that depends on the place alone, yet shows no pattern along a line.
std::uint32_t scatter(Point at) {
  std::uint32_t bits = static_cast<std::uint32_t>(std::lround(at.x)) * 0x9E3779B1U +
                       static_cast<std::uint32_t>(std::lround(at.y)) * 0x85EBCA77U;
  bits = (bits ^ bits >> 15) * 0xC2B2AE3DU;
  return bits >> 16;
}

}  // namespace

Rect Mark::bounds() const {
  const Size dot{width + 2, width + 2};
  return Rect::around(from, dot).united(Rect::around(to, dot));
}

void MarkPainter::paint(Painter& painter, const Mark& mark) {
  if (mark.tool == Tool::crayon || mark.tool == Tool::spray) return stampAlong(painter, mark);
  painter.drawLine(mark.from, mark.to, mark.width, mark.color);
  if (mark.tool == Tool::highlighter) {
    painter.drawLine(mark.from, mark.to, mark.width,
                     StripeFill{.color = kHighlighterStreak, .stripe = 1, .gap = 5});
  }
}

void MarkPainter::stampAlong(Painter& painter, const Mark& mark) {
  if (!stamps_ || !(mark.width > 0)) return;
  stamp(painter, mark, mark.to);
  const double separation = mark.tool == Tool::crayon ? kCrayonSeparation : kSpraySeparation;
  const Point step = mark.to - mark.from;
  const double count = step.length() / (mark.width * separation);
  if (count <= kWidestBareGap) return;
  for (int i = 1; i <= count; ++i) stamp(painter, mark, mark.from + step * (i / count));
}

// One stamp over and over would draw streaks, so each place picks its own from the row.
void MarkPainter::stamp(Painter& painter, const Mark& mark, Point at) {
  const std::uint32_t column = scatter(at) % kStampsInRow;
  const double side = stamps_->size().width / kStampsInRow;
  const Rect cell{column * side, mark.tool == Tool::crayon ? 0 : side, side, side};
  auto tinted = painter.drawBitmap(*stamps_, Rect::around(at, {mark.width, mark.width}),
                                   {.source = cell, .tint = mark.color.withAlpha(1)});
  if (tinted) tinted_[column] = std::move(tinted);
}

}  // namespace quibbel::canvas
