// The cost of the scene graph, on a reference scene: a background, 200 sprites and a veil.

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/base/random.h"
#include "engine/paint/surface.h"
#include "engine/scene/image.h"
#include "engine/scene/shape.h"
#include "engine/scene/stage.h"
#include "engine/time/clock.h"
#include "engine/time/runtime.h"
#include "tools/bench/figures.h"

namespace quibbel::bench {
namespace {

constexpr Size kContent{1080, 1920};
constexpr int kSprites = 200;
constexpr int kSpriteSide = 140;
constexpr Color kVeil = kBlack.withAlpha(0.5);
constexpr int kRuns = 60;

std::shared_ptr<Bitmap> blankOf(Size size) {
  return Bitmap::blank(static_cast<int>(size.width), static_cast<int>(size.height));
}

class ReferenceScene {
 public:
  explicit ReferenceScene(double scale) : scale_(scale), window_(blankOf(kContent * scale)) {
    Painter(*background_).clear(Color::hex(0x3B2A8C));
    Painter(*sprite_).fillDisc({kSpriteSide / 2.0, kSpriteSide / 2.0}, kSpriteSide / 2.0, kWhite);
    newImage(stage_.root(), background_, {.at = stage_.centre()});
    Random random(1);
    for (int i = 0; i < kSprites; ++i) {
      const Point at{2.0 * random.between(0, 470), 2.0 * random.between(0, 890)};
      sprites_.push_back(newImage(stage_.root(), sprite_, {.at = at, .anchor = kAnchorTopLeft}));
    }
    veil_ = newRect(stage_.root(), {.at = stage_.centre(), .size = kContent, .fill = kVeil});
    paintedShare();
  }

  // The two take turns, so that a busy spell of the machine slows both.
  Figure costOfWholeFrame() {
    double ours = std::numeric_limits<double>::infinity();
    double bare = ours;
    for (int run = 0; run < kRuns; ++run) {
      veil_.setAlpha(run % 2 == 0 ? 0.99 : 1);
      ours = std::min(ours, fastestOf(1, [&] { stage_.paint(*window_); }));
      bare = std::min(bare, fastestOf(1, [&] { paintWithBareCairo(); }));
    }
    return {fmt::format("Reference scene at {}x{}: {:.1f} ms against {:.1f} ms in bare Cairo",
                        window_->width(), window_->height(), ours, bare),
            ours / bare, 1.2, "times"};
  }

  Figure stillFrame() { return {"Painted when nothing has changed", paintedShare(), 0, "%"}; }

  Figure smallAnimation() {
    sprites_.front().moveBy({10, 10});
    return {"Painted when one sprite has moved", paintedShare(), 2, "%"};
  }

 private:
  double paintedShare() {
    double pixels = 0;
    for (const Rect& area : stage_.paint(*window_)) pixels += area.width * area.height;
    return 100 * pixels / (window_->width() * window_->height());
  }

  void paintWithBareCairo() const {
    const Cairo cairo = newCairo(window_->surface()->pixels());
    cairo_scale(cairo.get(), scale_, scale_);
    const auto draw = [&](const Bitmap& bitmap, Point at) {
      cairo_set_source_surface(cairo.get(), bitmap.surface()->pixels().get(), at.x, at.y);
      cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
      cairo_paint(cairo.get());
    };
    draw(*background_, {});
    for (const Image& sprite : sprites_) draw(*sprite_, sprite.position());
    cairo_set_source_rgba(cairo.get(), kVeil.r, kVeil.g, kVeil.b, kVeil.a);
    cairo_paint(cairo.get());
  }

  VirtualClock clock_;
  Runtime runtime_{clock_};
  Stage stage_{runtime_, kContent};
  double scale_;
  std::shared_ptr<Bitmap> window_;
  std::shared_ptr<Bitmap> background_ = blankOf(kContent);
  std::shared_ptr<Bitmap> sprite_ = Bitmap::blank(kSpriteSide, kSpriteSide);
  std::vector<Image> sprites_;
  Shape veil_;
};

}  // namespace

Figures paintingFigures() {
  ReferenceScene small(0.5);
  ReferenceScene large(1);
  return {small.costOfWholeFrame(), large.costOfWholeFrame(), large.stillFrame(),
          large.smallAnimation()};
}

}  // namespace quibbel::bench
