#include "engine/paint/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/paint/kept_copies.h"
#include "engine/paint/raster.h"
#include "engine/paint/surface.h"

namespace quibbel {
namespace {

using Context = Painter::Context;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Cairo counts in fixed point. Beyond these pixels its shapes wrap around and its pictures fail.
constexpr double kLargestShape = 1e6;
constexpr double kLargestPicture = 30000;
constexpr double kLargestStretch = 1000;
// A picture that would need a larger copy than this many pixels is stretched as it is drawn.
constexpr double kLargestCopy = 9e6;
constexpr double kOpaqueMargin = 3;
// Smoothing, and the rounding of pictures to whole pixels, reach this many pixels past a box.
constexpr double kInkMargin = 3;
// The placings of a mask that are kept ready, for masks shared by several objects.
constexpr std::size_t kPlacedMasksKept = 16;
constexpr cairo_user_data_key_t kPlacedMasksKey{};
constexpr cairo_user_data_key_t kShownBeforeKey{};
constexpr double kTolerance = 1e-6;
// Cairo lays a picture on whole pixels as quickly as our own loops do when it is this small, as
// stamps on a canvas are.
constexpr double kLeastPictureLaidPastCairo = 16384;
// A box whose middle holds fewer pixels than this is left to Cairo whole.
constexpr double kSmallestMiddle = 4096;

cairo_matrix_t toCairo(const Matrix& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }
bool isUpright(const Matrix& matrix) { return matrix.xy == 0 && matrix.yx == 0; }

// Whether things lie at their natural size, so that they look best on whole pixels.
bool isAtRest(const Context& context) {
  return isUpright(context.matrix) && std::abs(context.matrix.xx - context.scale.x) < kTolerance &&
         std::abs(context.matrix.yy - context.scale.y) < kTolerance;
}

// Rounds up, so that pictures which lie side by side leave no gap.
double wholePixels(double length) { return std::max(std::ceil(length - 0.01), 1.0); }

Matrix stretching(Size from, const Rect& to) {
  return Matrix::placing({to.x, to.y}, {to.width / from.width, to.height / from.height});
}

bool isModerate(const Matrix& matrix) {
  const auto inverse = matrix.inverted();
  if (!inverse) return false;
  const Point grown = matrix.stretch();
  const Point shrunk = inverse->stretch();
  return std::max({grown.x, grown.y, shrunk.x, shrunk.y}) <= kLargestStretch;
}

void setMatrix(cairo_t* cairo, const Matrix& matrix) {
  const cairo_matrix_t converted = toCairo(matrix);
  cairo_set_matrix(cairo, &converted);
}

void addRectangle(cairo_t* cairo, const Rect& rect) {
  cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
}

// The corner radius that a box of this size can have; none for one that is not a number.
double roundingOf(const Rect& rect, double cornerRadius) {
  return std::max(0.0, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
}

void addRoundedRectangle(cairo_t* cairo, const Rect& rect, double cornerRadius) {
  const double radius = roundingOf(rect, cornerRadius);
  if (!(radius > 0)) return addRectangle(cairo, rect);
  const Rect inner = rect.grown(-radius);
  constexpr double kQuarter = std::numbers::pi / 2;
  cairo_new_sub_path(cairo);
  cairo_arc(cairo, inner.right(), inner.bottom(), radius, 0, kQuarter);
  cairo_arc(cairo, inner.left(), inner.bottom(), radius, kQuarter, 2 * kQuarter);
  cairo_arc(cairo, inner.left(), inner.top(), radius, 2 * kQuarter, 3 * kQuarter);
  cairo_arc(cairo, inner.right(), inner.top(), radius, 3 * kQuarter, 4 * kQuarter);
  cairo_close_path(cairo);
}

void setSource(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

// A repeating gradient whose steps are a pixel wide, which smooths the stripes' edges.
Pattern stripes(const StripeFill& fill, Color color, double pixel) {
  const double period = fill.stripe + fill.gap;
  const Point across = Matrix::placing({}, {1, 1}, fill.angle).map(Point{0, period});
  Pattern pattern(cairo_pattern_create_linear(0, 0, across.x, across.y), cairo_pattern_destroy);
  const double edge = std::min({pixel, fill.stripe, fill.gap});
  const auto addStop = [&](double offset, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), offset / period, color.r, color.g, color.b,
                                      alpha);
  };
  addStop(0, 0);
  addStop(edge, color.a);
  addStop(fill.stripe, color.a);
  addStop(fill.stripe + edge, 0);
  addStop(period, 0);
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
  return pattern;
}

Pattern picturePattern(const Pixels& pixels, const Matrix& placement, cairo_extend_t extend) {
  Pattern pattern(cairo_pattern_create_for_surface(pixels.get()), cairo_pattern_destroy);
  const cairo_matrix_t matrix = toCairo(placement.inverted().value_or(Matrix()));
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  cairo_pattern_set_extend(pattern.get(), extend);
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
  return pattern;
}

bool isDrawable(const Pixels& pixels, const Matrix& placement) {
  const Rect area = placement.map(areaOf(sizeOf(pixels)));
  return isModerate(placement) && std::max(area.width, area.height) <= kLargestPicture;
}

Pixels renditionFor(const Painter& painter, const Bitmap& bitmap, Size shown,
                    const BitmapStyle& style) {
  const Rect whole = areaOf(bitmap.size());
  const Rect source = style.source.value_or(whole).intersected(whole);
  if (!(source.width >= 1 && source.height >= 1)) return nullptr;
  const Point scale = painter.preparedScale();
  Size size{wholePixels(shown.width * scale.x), wholePixels(shown.height * scale.y)};
  const bool exact = isAtRest(painter.context()) && size.width * size.height <= kLargestCopy &&
                     std::max(size.width, size.height) <= kLargestPicture;
  if (!exact) size = {std::min(size.width, source.width), std::min(size.height, source.height)};
  return bitmap.surface()->rendition({source, size, style.tint.withAlpha(1), style.look.saturation},
                                     style.lasting && exact);
}

// Paints with `fill` where `mark` fills or strokes its shape, which lies inside `bounds`.
template <class Mark>
void paintWith(Painter& painter, const Fill& fill, const Rect& bounds, Look look, Mark mark) {
  const Context& context = painter.context();
  if (!context.prepare(bounds)) return;
  cairo_t* cairo = context.cairo.get();
  if (const auto* color = std::get_if<Color>(&fill)) {
    setSource(cairo, look.applyTo(*color));
    return mark(cairo);
  }
  if (const auto* striped = std::get_if<StripeFill>(&fill)) {
    if (!(striped->stripe > 0 && striped->gap >= 0)) return;
    const double pixel = 1 / context.matrix.stretch().x;
    cairo_set_source(cairo, stripes(*striped, look.applyTo(striped->color), pixel).get());
    return mark(cairo);
  }
  const auto& image = std::get<ImageFill>(fill);
  if (!image.bitmap) return;
  const Pixels pixels =
      renditionFor(painter, *image.bitmap, bounds.size(), {.tint = image.tint, .look = look});
  if (!pixels) return;
  const Matrix placement = stretching(sizeOf(pixels), bounds);
  if (!isDrawable(pixels, context.matrix * placement)) return;
  const Painter::Scope scope(painter);
  addRectangle(cairo, bounds);
  cairo_clip(cairo);
  cairo_push_group(cairo);
  cairo_set_source(cairo, picturePattern(pixels, placement, CAIRO_EXTEND_PAD).get());
  mark(cairo);
  cairo_pop_group_to_source(cairo);
  cairo_paint_with_alpha(cairo, look.alpha * image.tint.a);
}

Rect rounded(const Rect& area) {
  const Point corner{std::round(area.left()), std::round(area.top())};
  return {corner.x, corner.y, std::round(area.right()) - corner.x,
          std::round(area.bottom()) - corner.y};
}

bool liesOnWholePixels(const Matrix& placement) {
  return placement.xx == 1 && placement.yy == 1 && isUpright(placement) &&
         placement.x0 == std::round(placement.x0) && placement.y0 == std::round(placement.y0);
}

// The clip, for drawing past Cairo. Nothing behind a mask, or when it is not one plain rectangle.
std::optional<Rect> plainClipOf(const Context& context) {
  cairo_t* cairo = context.cairo.get();
  if (cairo_get_group_target(cairo) != context.target.get()) return std::nullopt;
  cairo_identity_matrix(cairo);
  const std::unique_ptr<cairo_rectangle_list_t, decltype(&cairo_rectangle_list_destroy)> clip(
      cairo_copy_clip_rectangle_list(cairo), cairo_rectangle_list_destroy);
  if (clip->status != CAIRO_STATUS_SUCCESS || clip->num_rectangles != 1) return std::nullopt;
  const cairo_rectangle_t& box = *clip->rectangles;
  return Rect{box.x, box.y, box.width, box.height};
}

// Cairo takes several times as long over a turned picture, and over one that it cannot lay from a
// copy kept ready as it lies on the target.
bool blendPastCairo(const Context& context, const Pixels& pixels, const Matrix& placement,
                    double alpha) {
  const bool upright = isUpright(placement);
  const bool whole = liesOnWholePixels(placement);
  if ((whole || !upright) && !hasAlpha(pixels)) return false;
  if (whole && sizeOf(pixels).width * sizeOf(pixels).height < kLeastPictureLaidPastCairo) {
    return false;
  }
  const auto clip = plainClipOf(context);
  if (!clip) return false;
  if (whole) {
    blendPicture(context.target, *clip, pixels, {placement.x0, placement.y0}, alpha);
    return true;
  }
  const Rect reach = rounded(placement.map(areaOf(sizeOf(pixels)).grown(upright ? 0 : 1)));
  const Edge edge = upright ? Edge::extended : Edge::fading;
  const Rect area = reach.intersected(areaOf(sizeOf(context.target)));
  if (const Pixels copy = placedCopy(pixels, placement, edge, area)) {
    blendPicture(context.target, area.intersected(*clip), copy, {area.x, area.y}, alpha);
    return true;
  }
  // Only a turned picture is quicker laid from the picture itself with our own loops.
  if (upright) return false;
  blendSmoothly(context.target, reach.intersected(*clip), pixels, placement, edge, alpha);
  return true;
}

/// What `upper` laid over `lower` lays over anything, as one colour.
Color laidOver(Color upper, Color lower) {
  const double alpha = upper.a + lower.a * (1 - upper.a);
  if (!(alpha > 0)) return kTransparent;
  const auto channel = [&](double top, double bottom) {
    return (top * upper.a + bottom * lower.a * (1 - upper.a)) / alpha;
  };
  return {channel(upper.r, lower.r), channel(upper.g, lower.g), channel(upper.b, lower.b), alpha};
}

// A veil, that is a translucent colour over all of the clip, is also quicker without it. Pop-ups
// that stand on one another each bring their own, so one is held back in case the next lies on it.
bool veilPastCairo(const Context& context, const Rect& rect, Color color) {
  if (!(color.a < 1) || !isUpright(context.matrix)) return false;
  const auto clip = plainClipOf(context);
  if (!clip || context.matrix.map(rect).grown(kTolerance).intersected(*clip) != *clip) return false;
  std::optional<Context::Veil>& held = context.heldVeil;
  if (held && held->pixels == *clip) {
    held->color = laidOver(color, held->color);
  } else {
    context.layHeldVeil();
    held = Context::Veil{*clip, color};
  }
  return true;
}

// Between its corners, an upright box is a run of whole pixels in each row, with a pixel that it
// partly covers at either end. Those rows are quicker laid without Cairo. Answers them, across the
// whole clip, and the clip: what lies above and below them is left to Cairo.
std::optional<std::pair<Rect, Rect>> fillMiddlePastCairo(const Context& context, const Rect& rect,
                                                         double cornerRadius, Color color) {
  if (!isUpright(context.matrix)) return std::nullopt;
  const auto clip = plainClipOf(context);
  if (!clip) return std::nullopt;
  const Rect box = context.matrix.map(rect);
  const double radius = roundingOf(rect, cornerRadius) * std::abs(context.matrix.yy);
  const double top = std::ceil(box.top() + radius);
  const Rect rows =
      Rect{clip->x, top, clip->width, std::floor(box.bottom() - radius) - top}.intersected(*clip);
  const double left = std::ceil(box.left());
  const double right = std::floor(box.right());
  if (!(rows.height * (right - left) >= kSmallestMiddle)) return std::nullopt;
  blendColour(context.target, Rect{left, rows.y, right - left, rows.height}.intersected(*clip),
              color);
  const auto edge = [&](double x, double covered) {
    if (covered > kTolerance) {
      blendColour(context.target, Rect{x, rows.y, 1, rows.height}.intersected(*clip),
                  color.withAlpha(color.a * covered));
    }
  };
  edge(left - 1, left - box.left());
  edge(right, box.right() - right);
  return std::pair{rows, *clip};
}

/// Cairo passes quickly over the clear parts of a picture that lies on whole pixels at its own
/// size, such as a canvas; zoomed, it reads them all, and slowly. Our own loops learn the shape of
/// a picture that stays as it is, such as a label, once, and then lay it more quickly, except
/// faded: Cairo rounds a faded picture otherwise.
enum class Density { sparse, sparseAndSteady, dense };

/// Whether a picture was drawn in an earlier frame. Learning its shape pays only once it is drawn
/// again: a label that changes at every frame is a new picture each time.
bool shownBefore(const Pixels& pixels) {
  return seenBefore(pixels, kShownBeforeKey, 1, true, std::equal_to()) != nullptr;
}

void drawPixels(const Context& context, const Pixels& pixels, const Rect& to, double alpha,
                Density density) {
  const Size size = sizeOf(pixels);
  Matrix placement = context.matrix * stretching(size, to);
  if (isAtRest(context)) {
    const Rect area = context.matrix.map(to);
    placement = stretching(
        size, {std::floor(area.x + 0.5 + kTolerance), std::floor(area.y + 0.5 + kTolerance),
               wholePixels(area.width), wholePixels(area.height)});
  }
  if (!isDrawable(pixels, placement)) return;

  // An upright picture has sharp edges; a turned one fades out over its last pixel.
  const bool upright = isUpright(placement);
  const Point stretch = placement.stretch();
  const bool muchReduced = std::min(stretch.x, stretch.y) < 0.5;
  const bool sparse = density == Density::sparse ||
                      (density == Density::sparseAndSteady && (alpha < 1 || !shownBefore(pixels)));
  const bool leftToCairo = muchReduced || (upright && sparse && liesOnWholePixels(placement));
  if (!leftToCairo && blendPastCairo(context, pixels, placement, alpha)) return;
  const Pattern pattern =
      picturePattern(pixels, placement, upright ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
  if (muchReduced) cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_GOOD);
  cairo_t* cairo = context.cairo.get();
  cairo_save(cairo);
  cairo_identity_matrix(cairo);
  cairo_set_source(cairo, pattern.get());
  if (upright) {
    addRectangle(cairo, rounded(placement.map(areaOf(size))));
    cairo_clip(cairo);
  }
  cairo_paint_with_alpha(cairo, alpha);
  cairo_restore(cairo);
}

Pattern maskPattern(const Pixels& mask, const Matrix& onTarget) {
  // The mask is reduced like any picture, or its rim would be jagged.
  Pattern pattern = picturePattern(mask, onTarget, CAIRO_EXTEND_NONE);
  if (onTarget.stretch().x < 0.5) cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_GOOD);
  return pattern;
}

/// A mask sampled into whole pixels of the target, which Cairo lays on several times as quickly.
struct PlacedMask {
  Matrix onTarget;
  /// The target's size, which bounds the pixels kept.
  Size target;
  /// Null until the mask has been asked for in the same place in two frames: one that moves gains
  /// nothing.
  Pixels pixels;
  Rect area;
};

const PlacedMask* placedMask(const Pixels& mask, const Matrix& onTarget, Size target) {
  PlacedMask* known =
      seenBefore(mask, kPlacedMasksKey, kPlacedMasksKept, PlacedMask{onTarget, target, nullptr, {}},
                 [](const PlacedMask& one, const PlacedMask& other) {
                   return one.onTarget == other.onTarget && one.target == other.target;
                 });
  if (!known) return nullptr;
  if (!known->pixels) {
    // Smoothing fades the mask out over a pixel past its edge.
    const Rect area =
        onTarget.map(areaOf(sizeOf(mask))).grown(1).roundedOut().intersected(areaOf(target));
    if (area.empty()) return nullptr;
    Pixels pixels =
        newPixels(static_cast<int>(area.width), static_cast<int>(area.height), CAIRO_FORMAT_A8);
    const Cairo cairo = newCairo(pixels);
    cairo_set_source(cairo.get(),
                     maskPattern(mask, Matrix::placing({-area.x, -area.y}) * onTarget).get());
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo.get());
    cairo_surface_flush(pixels.get());
    *known = {onTarget, target, std::move(pixels), area};
  }
  return known;
}

void replaceWithSource(cairo_t* cairo) {
  cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cairo);
  cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
}

}  // namespace

Color Look::applyTo(Color color) const {
  const double grey = (0.3 * color.r + 0.59 * color.g + 0.11 * color.b) * (1 - saturation);
  return {color.r * saturation + grey, color.g * saturation + grey, color.b * saturation + grey,
          color.a * alpha};
}

bool Painter::Context::prepare(const Rect& bounds) const {
  layHeldVeil();
  if (bounds.empty() || !isModerate(matrix)) return false;
  const Rect area = matrix.map(bounds);
  if (!(area.width + area.height < kLargestShape)) return false;
  if (area.intersected(areaOf(sizeOf(target))).empty()) return false;
  setMatrix(cairo.get(), matrix);
  return true;
}

void Painter::Context::layHeldVeil() const {
  if (const auto veil = std::exchange(heldVeil, std::nullopt)) {
    blendColour(target, veil->pixels, veil->color);
  }
}

Painter::Scope::Scope(Painter& painter) : painter_(painter), matrix_(painter.context_->matrix) {
  cairo_save(painter_.context_->cairo.get());
}

Painter::Scope::~Scope() {
  cairo_restore(painter_.context_->cairo.get());
  painter_.context_->matrix = matrix_;
}

// What was kept of the target is forgotten here, so a bitmap is drawn on by one painter at a time.
Painter::Painter(Bitmap& target, Point scale) {
  const Pixels& pixels = target.surface()->pixels();
  target.surface()->forgetCopies();
  context_ = std::make_unique<Context>(
      Context{pixels, newCairo(pixels), scale, Matrix::placing({}, scale)});
  cairo_set_line_cap(context_->cairo.get(), CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() { context_->layHeldVeil(); }

void Painter::transform(const Matrix& matrix) { context_->matrix = context_->matrix * matrix; }

void Painter::clip(const Rect& area) {
  cairo_t* cairo = context_->cairo.get();
  if (isUpright(context_->matrix)) {
    const Rect pixels = context_->matrix.map(area).intersected(areaOf(sizeOf(context_->target)));
    cairo_identity_matrix(cairo);
    addRectangle(cairo, rounded(pixels));
  } else if (context_->prepare(area)) {
    addRectangle(cairo, area);
  }
  cairo_clip(cairo);
}

void Painter::clipAround(const Rect& area) {
  cairo_t* cairo = context_->cairo.get();
  const Rect pixels = Matrix::placing({}, context_->scale).map(area).grown(kInkMargin);
  cairo_identity_matrix(cairo);
  addRectangle(cairo, pixels.intersected(areaOf(sizeOf(context_->target))).roundedOut());
  cairo_clip(cairo);
}

void Painter::clear(Color color) {
  context_->layHeldVeil();
  setSource(context_->cairo.get(), color);
  replaceWithSource(context_->cairo.get());
}

void Painter::copy(const Bitmap& source) {
  context_->layHeldVeil();
  cairo_t* cairo = context_->cairo.get();
  cairo_identity_matrix(cairo);
  cairo_set_source_surface(cairo, source.surface()->pixels().get(), 0, 0);
  replaceWithSource(cairo);
}

void Painter::fillRect(const Rect& rect, const Fill& fill, double cornerRadius, Look look) {
  const auto* color = std::get_if<Color>(&fill);
  if (color && cornerRadius == 0 && veilPastCairo(*context_, rect, look.applyTo(*color))) return;
  const auto mark = [&] {
    paintWith(*this, fill, rect, look, [&](cairo_t* cairo) {
      addRoundedRectangle(cairo, rect, cornerRadius);
      cairo_fill(cairo);
    });
  };
  const auto middle = color && context_->prepare(rect)
                          ? fillMiddlePastCairo(*context_, rect, cornerRadius, look.applyTo(*color))
                          : std::nullopt;
  if (!middle) return mark();
  const auto& [rows, clip] = *middle;
  for (const Rect& part : clip.partsAround(rows)) {
    if (part.empty()) continue;
    const Scope scope(*this);
    cairo_identity_matrix(context_->cairo.get());
    addRectangle(context_->cairo.get(), part);
    cairo_clip(context_->cairo.get());
    mark();
  }
}

void Painter::strokeRect(const Rect& rect, Color color, double width, double cornerRadius) {
  if (!(width > 0)) return;
  paintWith(*this, color, rect.grown(width / 2), {}, [&](cairo_t* cairo) {
    addRoundedRectangle(cairo, rect, cornerRadius);
    cairo_set_line_width(cairo, width);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cairo);
  });
}

void Painter::fillDisc(Point centre, double radius, const Fill& fill) {
  fillRect(Rect::around(centre, {2 * radius, 2 * radius}), fill, radius);
}

void Painter::drawLine(Point from, Point to, double width, const Fill& fill, Look look) {
  drawPath(std::array{from, to}, width, fill, look);
}

void Painter::drawPath(std::span<const Point> points, double width, const Fill& fill, Look look) {
  Rect bounds;
  for (const Point point : points) {
    if (!(std::abs(point.x) + std::abs(point.y) < kLargestShape)) return;
    bounds = bounds.united(Rect::around(point, {width, width}));
  }
  paintWith(*this, fill, bounds, look, [&](cairo_t* cairo) {
    cairo_move_to(cairo, points.front().x, points.front().y);
    for (const Point point : points) cairo_line_to(cairo, point.x, point.y);
    cairo_set_line_width(cairo, width);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  });
}

Painter::Keepsake Painter::drawBitmap(const Bitmap& bitmap, const Rect& to,
                                      const BitmapStyle& style) {
  if (!context_->prepare(to)) return nullptr;
  Pixels pixels = renditionFor(*this, bitmap, to.size(), style);
  if (pixels) drawPixels(*context_, pixels, to, style.look.alpha * style.tint.a, Density::dense);
  return pixels;
}

Rect Painter::opaquePartOf(const Keepsake& drawn, const Rect& to) {
  if (!drawn) return {};
  const auto pixels =
      std::static_pointer_cast<cairo_surface_t>(std::const_pointer_cast<void>(drawn));
  const Rect whole = areaOf(sizeOf(pixels));
  Rect opaque = opaqueAreaOf(pixels);
  // Smoothing and rounding draw in a little of what lies around it, except at the picture's edges.
  const auto inset = [](double gap) { return gap > 0 ? kOpaqueMargin : 0; };
  const Point corner{opaque.x + inset(opaque.x), opaque.y + inset(opaque.y)};
  opaque = {corner.x, corner.y, opaque.right() - inset(whole.width - opaque.right()) - corner.x,
            opaque.bottom() - inset(whole.height - opaque.bottom()) - corner.y};
  return opaque.empty() ? Rect() : stretching(sizeOf(pixels), to).map(opaque);
}

void Painter::drawDirectly(const Bitmap& bitmap, const Rect& to, double alpha, bool steady) {
  if (context_->prepare(to)) {
    drawPixels(*context_, bitmap.surface()->pixels(), to, alpha,
               steady ? Density::sparseAndSteady : Density::sparse);
  }
}

void Painter::beginMask() {
  context_->layHeldVeil();
  cairo_push_group(context_->cairo.get());
}

void Painter::endMask(const Bitmap& mask, const Matrix& placement) {
  cairo_t* cairo = context_->cairo.get();
  cairo_pop_group_to_source(cairo);
  const Pixels& pixels = mask.surface()->luminance();
  const Matrix onTarget =
      context_->matrix * placement * Matrix::placing({-mask.width() / 2.0, -mask.height() / 2.0});
  if (!isDrawable(pixels, onTarget)) return;
  cairo_identity_matrix(cairo);
  if (const PlacedMask* placed = placedMask(pixels, onTarget, sizeOf(context_->target))) {
    return cairo_mask_surface(cairo, placed->pixels.get(), placed->area.x, placed->area.y);
  }
  cairo_mask(cairo, maskPattern(pixels, onTarget).get());
}

Point Painter::preparedScale() const {
  // Half an octave is the most that the fast filter reduces without jagged edges.
  const auto stepped = [](double stretch, double scale) {
    return scale * std::exp2(std::ceil(2 * std::log2(stretch / scale) - 0.01) / 2);
  };
  const Point stretch = context_->matrix.stretch();
  return {stepped(stretch.x, context_->scale.x), stepped(stretch.y, context_->scale.y)};
}

}  // namespace quibbel
