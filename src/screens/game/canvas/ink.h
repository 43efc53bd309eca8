// The strokes on the canvas. Each mark becomes pixels once, so a frame costs the same however much
// has been drawn; the marks are kept only for undo, which starts from one of a few snapshots.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/bitmap_view.h"
#include "screens/game/canvas/mark.h"

namespace quibbel::canvas {

class Ink {
 public:
  /// Shows itself around the origin of `parent`, which is also the origin of the marks.
  Ink(const Group& parent, Size size, std::shared_ptr<const Bitmap> stamps);

  void beginStroke(const Mark& mark);
  /// Adds to the newest stroke, if there is one.
  void continueStroke(const Mark& mark);
  void undo();
  void clear();

  std::shared_ptr<Bitmap> pictureOn(Color background) const;

 private:
  struct Layer {
    std::shared_ptr<Bitmap> bitmap;
    BitmapView view;
  };

  struct Stroke {
    std::size_t firstMark = 0;
    /// The effort of all marks before it.
    double effortBefore = 0;
    Rect pixels;
  };

  /// The dry layer as it was when a stroke began.
  struct Snapshot {
    std::size_t stroke = 0;
    std::shared_ptr<Bitmap> bitmap;
  };

  std::shared_ptr<Bitmap> newSheet() const;
  Layer newLayer(const Group& parent, Size size) const;
  Point origin() const;
  Rect pixelsOf(const Mark& mark) const;
  /// A highlighter's mark reaches `target` only when it dries.
  void paint(const Mark& mark, Bitmap& target);
  void dry(Bitmap& target);
  void layWetOn(Bitmap& target) const;
  void repaint(const Rect& pixels);
  void takeSnapshotIfDue();
  std::vector<Snapshot>::iterator leastUsefulSnapshot();
  void drop(std::vector<Snapshot>::iterator snapshot);
  /// It may hold any pixels.
  std::shared_ptr<Bitmap> spareSheet();
  double effortBefore(const Snapshot& snapshot) const;

  Rect whole_;
  MarkPainter markPainter_;
  Layer dry_;
  /// A highlighter's stroke is gathered here, opaque, and shown translucent as a whole. Otherwise
  /// it would darken wherever its marks overlap.
  Layer wet_;
  Rect wetPixels_;

  std::vector<Mark> marks_;
  std::vector<Stroke> strokes_;
  /// What painting all marks again would cost, roughly in pixels.
  double effort_ = 0;
  std::vector<Snapshot> snapshots_;
  /// Fresh memory of this size takes the system longer to hand out than a snapshot takes to copy.
  std::vector<std::shared_ptr<Bitmap>> spareSheets_;
};

}  // namespace quibbel::canvas
