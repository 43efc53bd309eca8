/*
 * Paints marks once into a dry bitmap and keeps them in a list, grouped into strokes, so that an
 * undo can paint part of the picture again. Highlighter marks go to a wet bitmap first and are
 * laid on the dry one when the next stroke begins, a mark of another tool follows, or an undo or
 * clear comes. An undo starts from the newest snapshot, or from blank, and repaints the strokes
 * after it. Marks, strokes, snapshots and effort_ refer to one another, so they have to change
 * together.
 */
#include "screens/game/canvas/ink.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quibbel::canvas {
namespace {

// Both the wet view and layWetOn use this value, so a stroke keeps its strength when it dries.
constexpr double kHighlighterAlpha = 0.5;
constexpr std::size_t kMostSnapshots = 5;
/// Efforts, in pixels: that of any mark whatever its size, and the most that is left to an undo of
/// the newest stroke.
constexpr double kEffortOfMark = 15e3;
constexpr double kEffortBetweenSnapshots = 4e6;
/// Stripes take this much longer to paint than a plain colour.
constexpr double kStripeEffort = 4;

bool isWet(const Mark& mark) { return mark.tool == Tool::highlighter; }

void erase(Bitmap& bitmap, const Rect& pixels) {
  Painter painter(bitmap);
  painter.clip(pixels);
  painter.clear();
}

void copyPixels(const Bitmap& from, Bitmap& to, const Rect& pixels) {
  Painter painter(to);
  painter.clip(pixels);
  painter.copy(from);
}

}  // namespace

Ink::Ink(const Group& parent, Size size, std::shared_ptr<const Bitmap> stamps)
    : whole_{0, 0, std::round(size.width), std::round(size.height)},
      markPainter_(std::move(stamps)),
      dry_(newLayer(parent, size)),
      wet_(newLayer(parent, size)) {
  wet_.view.setAlpha(kHighlighterAlpha);
  wet_.view.setVisible(false);
}

std::shared_ptr<Bitmap> Ink::newSheet() const {
  return Bitmap::blank(static_cast<int>(whole_.width), static_cast<int>(whole_.height));
}

Ink::Layer Ink::newLayer(const Group& parent, Size size) const {
  const auto bitmap = newSheet();
  return {bitmap, newBitmapView(parent, bitmap, {.size = size})};
}

// Drying comes first so that a snapshot holds the previous highlighter stroke too. The snapshot
// comes before the push, so strokes_.size() is then the index of the stroke about to begin.
void Ink::beginStroke(const Mark& mark) {
  dry(*dry_.bitmap);
  takeSnapshotIfDue();
  strokes_.push_back({.firstMark = marks_.size(), .effortBefore = effort_});
  continueStroke(mark);
}

void Ink::continueStroke(const Mark& mark) {
  const Rect pixels = pixelsOf(mark);
  if (strokes_.empty() || pixels.empty()) return;
  marks_.push_back(mark);
  // A dot 10 wide has bounds of 12 by 12 and 13 by 13 pixels, so it adds 15,169, or 60,676 from
  // the highlighter.
  effort_ += (kEffortOfMark + pixels.width * pixels.height) * (isWet(mark) ? kStripeEffort : 1);
  strokes_.back().pixels = strokes_.back().pixels.united(pixels);
  paint(mark, *dry_.bitmap);
  (isWet(mark) ? wet_ : dry_).view.invalidate(pixels);
}

void Ink::undo() {
  if (strokes_.empty()) return;
  dry(*dry_.bitmap);
  const Stroke undone = strokes_.back();
  marks_.resize(undone.firstMark);
  effort_ = undone.effortBefore;
  // The undone stroke is still listed here, since its firstMark ends the last stroke to repaint.
  // With strokes starting at marks 0, 4 and 9, marks 0 to 8 are considered again.
  if (!undone.pixels.empty()) repaint(undone.pixels);
  strokes_.pop_back();
  // A snapshot of the picture as it is now would be out of date once the newest stroke grew.
  if (!snapshots_.empty() && snapshots_.back().stroke == strokes_.size())
    drop(snapshots_.end() - 1);
}

void Ink::clear() {
  if (strokes_.empty()) return;
  dry(*dry_.bitmap);
  erase(*dry_.bitmap, whole_);
  dry_.view.invalidate();
  marks_.clear();
  strokes_.clear();
  while (!snapshots_.empty()) drop(snapshots_.begin());
  effort_ = 0;
}

std::shared_ptr<Bitmap> Ink::pictureOn(Color background) const {
  const auto strokes = dry_.bitmap->copy();
  layWetOn(*strokes);
  auto picture = newSheet();
  Painter painter(*picture);
  painter.clear(background);
  painter.drawDirectly(*strokes, whole_);
  return picture;
}

// The origin lies on a whole pixel, so a mark has the same pixels on a canvas of any size.
Point Ink::origin() const { return {std::floor(whole_.width / 2), std::floor(whole_.height / 2)}; }

Rect Ink::pixelsOf(const Mark& mark) const {
  const Rect bounds = mark.bounds();
  const Point corner = origin() + Point{std::floor(bounds.x), std::floor(bounds.y)};
  // The extra pixel covers a fractional start: bounds from 3.7, 12 wide, end at 15.7 and touch
  // columns 3 to 15, which makes 13.
  return whole_.intersected(
      {corner.x, corner.y, std::ceil(bounds.width) + 1, std::ceil(bounds.height) + 1});
}

void Ink::paint(const Mark& mark, Bitmap& target) {
  if (isWet(mark)) {
    wetPixels_ = wetPixels_.united(pixelsOf(mark));
    wet_.view.setVisible(true);
  } else {
    // An earlier highlight must reach the target before this mark, or it would later cover it.
    dry(target);
  }
  Painter painter(isWet(mark) ? *wet_.bitmap : target);
  painter.translate(origin());
  markPainter_.paint(painter, mark);
}

void Ink::dry(Bitmap& target) {
  if (wetPixels_.empty()) return;
  layWetOn(target);
  erase(*wet_.bitmap, std::exchange(wetPixels_, {}));
  wet_.view.setVisible(false);
}

void Ink::layWetOn(Bitmap& target) const {
  Painter painter(target);
  painter.clip(wetPixels_);
  painter.drawDirectly(*wet_.bitmap, whole_, kHighlighterAlpha);
}

// The marks are painted whole, on a sheet of their own: a clip would shift their smoothed edges.
void Ink::repaint(const Rect& pixels) {
  const auto sheet = spareSheet();
  std::size_t stroke = 0;
  if (snapshots_.empty()) {
    // A spare sheet holds old pixels. Clearing this area is enough, as nothing outside it is
    // copied back.
    erase(*sheet, pixels);
  } else {
    stroke = snapshots_.back().stroke;
    copyPixels(*snapshots_.back().bitmap, *sheet, pixels);
  }
  for (; stroke + 1 < strokes_.size(); ++stroke) {
    for (auto i = strokes_[stroke].firstMark; i < strokes_[stroke + 1].firstMark; ++i) {
      if (!pixelsOf(marks_[i]).intersected(pixels).empty()) paint(marks_[i], *sheet);
    }
    // Two highlighter strokes left wet together would merge into one and not darken where they
    // cross.
    dry(*sheet);
  }
  copyPixels(*sheet, *dry_.bitmap, pixels);
  dry_.view.invalidate(pixels);
  spareSheets_.push_back(sheet);
}

void Ink::takeSnapshotIfDue() {
  const double covered = snapshots_.empty() ? 0 : effortBefore(snapshots_.back());
  if (effort_ - covered < kEffortBetweenSnapshots) return;
  if (snapshots_.size() == kMostSnapshots) drop(leastUsefulSnapshot());
  snapshots_.push_back({strokes_.size(), spareSheet()});
  copyPixels(*dry_.bitmap, *snapshots_.back().bitmap, whole_);
}

void Ink::drop(std::vector<Snapshot>::iterator snapshot) {
  spareSheets_.push_back(snapshot->bitmap);
  snapshots_.erase(snapshot);
}

std::shared_ptr<Bitmap> Ink::spareSheet() {
  if (spareSheets_.empty()) return newSheet();
  auto sheet = std::move(spareSheets_.back());
  spareSheets_.pop_back();
  return sheet;
}

// Undo seldom goes far back, so the older the snapshots, the further apart they may lie.
std::vector<Ink::Snapshot>::iterator Ink::leastUsefulSnapshot() {
  auto least = snapshots_.begin();
  double leastUse = std::numeric_limits<double>::infinity();
  for (auto snapshot = snapshots_.begin(); snapshot + 1 != snapshots_.end(); ++snapshot) {
    const double before = snapshot == snapshots_.begin() ? 0 : effortBefore(snapshot[-1]);
    const double after = effortBefore(snapshot[1]);
    // Weighs the gap that dropping would leave against its distance from now. With snapshots at 4,
    // 8, 12, 16 and 20 million and effort_ at 24 million, the first scores 8 / 16 = 0.5 and goes,
    // against 0.67, 1 and 2. The divisor stays positive, because a new snapshot is due only 4
    // million past the newest one.
    const double use = (after - before) / (effort_ - after);
    if (use < leastUse) {
      least = snapshot;
      leastUse = use;
    }
  }
  return least;
}

// The snapshot's stroke must still be in strokes_. Undo keeps this true by dropping a snapshot
// taken for the stroke it removes.
double Ink::effortBefore(const Snapshot& snapshot) const {
  return strokes_[snapshot.stroke].effortBefore;
}

}  // namespace quibbel::canvas
