/*
 * Builds one scene for two ways of painting: as nodes on a stage, which repaints what has changed,
 * and as plain Cairo calls, which draw everything each time. Both draw into the same window from
 * the same bitmaps, and the plain calls take the sprites' places from the nodes. The constructor
 * ends with a paint, so that later ones report only later changes.
 */
#include "tools/bench/reference_scene.h"

#include "engine/base/random.h"
#include "engine/paint/surface.h"

namespace quibbel::bench {
namespace {

constexpr int kSprites = 200;
constexpr double kSpriteSide = 140;
constexpr Color kVeil = kBlack.withAlpha(0.5);

std::shared_ptr<Bitmap> blankOf(Size size) {
  return Bitmap::blank(static_cast<int>(size.width), static_cast<int>(size.height));
}

}  // namespace

ReferenceScene::ReferenceScene(Size content, double scale)
    : stage_(runtime_, content),
      scale_(scale),
      window_(blankOf(content * scale)),
      background_(blankOf(content)),
      sprite_(blankOf({kSpriteSide, kSpriteSide})) {
  Painter(*background_).clear(Color::hex(0x3B2A8C));
  Painter(*sprite_).fillDisc({kSpriteSide / 2, kSpriteSide / 2}, kSpriteSide / 2, kWhite);
  newImage(stage_.root(), background_, {.at = stage_.centre()});
  Random random(1);
  for (int i = 0; i < kSprites; ++i) {
    // Doubling makes the coordinates even, so that they fall on whole pixels at a scale of 0.5
    // too. At 470 and 890 a sprite ends at 940 + 140 = 1080 and 1780 + 140 = 1920, just inside the
    // reference content.
    const Point at{2.0 * random.between(0, 470), 2.0 * random.between(0, 890)};
    sprites_.push_back(newImage(stage_.root(), sprite_, {.at = at, .anchor = kAnchorTopLeft}));
  }
  veil_ = newRect(stage_.root(), {.at = stage_.centre(), .size = content, .fill = kVeil});
  paint();
}

double ReferenceScene::paint() {
  double pixels = 0;
  // One area of 216 by 96 in a window of 1080 by 1920 gives 1 %.
  for (const Rect& area : stage_.paint(*window_)) pixels += area.width * area.height;
  return 100 * pixels / (window_->width() * window_->height());
}

void ReferenceScene::paintWithBareCairo() const {
  const Cairo cairo = newCairo(window_->surface()->pixels());
  cairo_scale(cairo.get(), scale_, scale_);
  const auto draw = [&](const Bitmap& bitmap, Point at) {
    cairo_set_source_surface(cairo.get(), bitmap.surface()->pixels().get(), at.x, at.y);
    // The filter belongs to the source pattern, which the call above has just replaced, so it has
    // to be set again for each bitmap.
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(cairo.get());
  };
  draw(*background_, {});
  for (const Image& sprite : sprites_) draw(*sprite_, sprite.position());
  cairo_set_source_rgba(cairo.get(), kVeil.r, kVeil.g, kVeil.b, kVeil.a);
  cairo_paint(cairo.get());
}

}  // namespace quibbel::bench
