// The root of the scene graph: its size, its layers, and the painting of what has changed.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/display_object.h"

namespace quibbel {

class Runtime;
struct StageState;

/// The content area for a display of `pixels`: 1080 by 1920, stretched along one axis to its shape.
Size contentSizeFor(Size pixels);
/// The largest area of the shape of `content` in the middle of `room`, in whole pixels.
Rect letterbox(Size content, Size room);

class Stage {
 public:
  Stage(Runtime& runtime, Size contentSize);
  ~Stage();

  Size size() const { return size_; }
  double width() const { return size().width; }
  double height() const { return size().height; }
  Point centre() const { return {width() / 2, height() / 2}; }

  /// The layers, from the back. The scene manager's views lie in the first.
  Group sceneLayer() const { return sceneLayer_; }
  /// The parent of objects that lie above every scene and survive a change of scene.
  Group root() const { return root_; }
  /// For what the device shows over the app: alerts, the share sheet, ads.
  Group systemLayer() const { return systemLayer_; }

  /// Paints what has changed since the last call into `target`, scaled to fill it, and answers the
  /// painted areas in pixels. A target other than the last one is painted whole.
  std::vector<Rect> paint(Bitmap& target);
  /// A picture of the whole stage, `scale` pixels to a unit.
  std::shared_ptr<Bitmap> capture(double scale = 1) const;
  /// A picture of what a display of `pixels` shows: the whole stage, letterboxed, between black
  /// bars where the shapes differ. It has exactly the display's size.
  std::shared_ptr<Bitmap> captureFor(Size pixels) const;
  /// A picture of one object, with its parts off screen, a pixel to a unit.
  std::shared_ptr<Bitmap> snapshot(const DisplayObject& object) const;

  /// Removes every object.
  void clear();

  /// For the engine's own use: the node that holds the layers.
  Node& top() const { return *top_; }

 private:
  void paintWhole(Bitmap& picture) const;

  Size size_;
  std::unique_ptr<StageState> state_;
  std::shared_ptr<Node> top_;
  Group sceneLayer_;
  Group root_;
  Group systemLayer_;
  /// Tells whether `paint` is given the same target again.
  std::weak_ptr<const void> lastTarget_;
};

}  // namespace quibbel
