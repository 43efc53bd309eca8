// The yardstick for painting: a background, 200 sprites and a veil, in the scene graph and in bare
// Cairo.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/image.h"
#include "engine/scene/shape.h"
#include "engine/scene/stage.h"
#include "engine/time/clock.h"
#include "engine/time/runtime.h"

namespace quibbel::bench {

class ReferenceScene {
 public:
  /// The window has `scale` pixels to a unit of the content.
  explicit ReferenceScene(Size content, double scale = 1);

  /// Paints what has changed, and answers how many percent of the window that was.
  double paint();
  void paintWithBareCairo() const;

  void changeVeil() const { veil_.setAlpha(veil_.alpha() < 1 ? 1 : 0.99); }
  void moveOneSprite() const { sprites_.front().moveBy({10, 10}); }

 private:
  VirtualClock clock_;
  Runtime runtime_{clock_};
  Stage stage_;
  double scale_;
  std::shared_ptr<Bitmap> window_;
  std::shared_ptr<Bitmap> background_;
  std::shared_ptr<Bitmap> sprite_;
  std::vector<Image> sprites_;
  Shape veil_;
};

}  // namespace quibbel::bench
