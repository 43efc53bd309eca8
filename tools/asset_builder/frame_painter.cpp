/*
 * Paints a frame by walking its tree of layers with cairo, the origin lying in the middle of the
 * space at hand. For each layer the painter sets position and size, then recurses into its
 * children or hands over to the drawing function for its kind. A vertical shift travels back up
 * through the return values, so that what follows a button moves along with it.
 */
#include "tools/asset_builder/frame_painter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <numbers>
#include <stdexcept>

#include "tools/asset_builder/shapes.h"
#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {
namespace {

using DrawShape = void (*)(cairo_t*, const Layer&, Extent);
constexpr std::pair<std::string_view, DrawShape> kShapes[] = {
    {"box", drawBox},   {"disc", drawDisc},    {"star", drawStar},
    {"arc", drawArc},   {"poly", drawPolygon}, {"glow", drawGlow},
    {"rays", drawRays}, {"grain", drawGrain},  {"emoji", drawEmoji}};

DrawShape shapeCalled(const std::string& kind) {
  for (const auto& [name, draw] : kShapes) {
    if (name == kind) return draw;
  }
  throw std::runtime_error("there is no layer or template \"" + kind + '"');
}

/// An offset from the middle, or after "l", "t", "r" or "b" a distance from that edge.
double parseOffset(std::string_view text, double whole, double shortSide) {
  const bool fromStart = text.starts_with('l') || text.starts_with('t');
  if (!fromStart && !text.starts_with('r') && !text.starts_with('b')) {
    return parseLength(text, whole);
  }
  // An edge distance is measured inwards, and a percentage of it refers to the shorter side so
  // that margins match in both directions. In a width of 200, "l10" gives -90 and "r10" gives 90.
  const double offset = whole / 2 - parseLength(text.substr(1), shortSide);
  return fromStart ? -offset : offset;
}

Extent extentOf(const Layer& layer, Extent outer) {
  if (!layer.has("size")) return outer;
  const auto side = [](const std::string& text, double whole) {
    const double length = parseLength(text, whole);
    // A negative length is taken off the whole: -20 within 200 leaves 180.
    return length < 0 ? whole + length : length;
  };
  const auto sides = split(layer.option("size"), "x");
  if (sides.size() > 1) return {side(sides[0], outer.width), side(sides[1], outer.height)};
  // A single value makes a square measured against the shorter side.
  const double both = side(sides[0], outer.shortSide());
  return {both, both};
}

void moveIntoPlace(cairo_t* cr, const Layer& layer, Extent outer, double shift) {
  const auto at = split(layer.option("at", "0,0"), ",");
  if (at.size() != 2) throw std::runtime_error("expected at=X,Y");
  // The layer is moved first and then turned and flipped about its own middle. The shift is part
  // of the move, so it runs along the parent's vertical even for a rotated layer.
  cairo_translate(cr, parseOffset(at[0], outer.width, outer.shortSide()),
                  parseOffset(at[1], outer.height, outer.shortSide()) + shift);
  cairo_rotate(cr, layer.number("rot", 0) * std::numbers::pi / 180);
  cairo_scale(cr, layer.option("flip") == "x" ? -1 : 1, layer.option("flip") == "y" ? -1 : 1);
}

cairo_operator_t operatorOf(const std::string& mode) {
  if (mode == "over") return CAIRO_OPERATOR_OVER;
  // Drawing atop keeps the paint within what the surrounding group or picture already shows, while
  // erasing uses the layer's opacity to cut a hole.
  if (mode == "inside") return CAIRO_OPERATOR_ATOP;
  if (mode == "erase") return CAIRO_OPERATOR_DEST_OUT;
  throw std::runtime_error("there is no mode \"" + mode + '"');
}

}  // namespace

Picture FramePainter::paint(const FrameRecipe& frame) const {
  Picture picture(frame.width, frame.height);
  const Extent extent{static_cast<double>(frame.width), static_cast<double>(frame.height)};
  cairo_translate(picture.context(), extent.width / 2, extent.height / 2);
  try {
    paintLayers(picture.context(), frame.layers, extent, frame);
    // Cairo keeps its first error and ignores later drawing, so one check at the end covers all
    // the layers. It sits inside the try so that the message gains the manifest's line.
    if (const auto status = cairo_status(picture.context())) {
      throw std::runtime_error(cairo_status_to_string(status));
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", frame.origin, error.what()));
  }
  return picture;
}

double FramePainter::paintLayers(cairo_t* cr, const std::vector<Layer>& layers, Extent extent,
                                 const FrameRecipe& frame) const {
  double shift = 0;
  for (const auto& layer : layers) {
    // A pressed frame skips layers marked "up", and an unpressed one skips those marked "down".
    if (layer.option("only") == (frame.pressed ? "up" : "down")) continue;
    const bool blended = layer.has("alpha") || layer.has("mode");
    // The layer is first drawn on its own, then laid down as one picture. Otherwise overlapping
    // children would show through each other, and a mode would apply to each stroke separately.
    if (blended) cairo_push_group(cr);
    cairo_save(cr);
    moveIntoPlace(cr, layer, extent, shift);
    // Shifts add up over the layers, and the sum is returned so that a button nested in a group
    // also moves what follows the group.
    shift += paintContent(cr, layer, extentOf(layer, extent), frame);
    cairo_restore(cr);
    if (blended) {
      cairo_pop_group_to_source(cr);
      cairo_set_operator(cr, operatorOf(layer.option("mode", "over")));
      cairo_paint_with_alpha(cr, layer.number("alpha", 1));
      // The operator was set outside the save and restore pair, so it must be put back by hand for
      // the next layer.
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
  }
  return shift;
}

double FramePainter::paintContent(cairo_t* cr, const Layer& layer, Extent extent,
                                  const FrameRecipe& frame) const {
  // Children take precedence over the kind. Of the single layers, only a button returns a shift.
  if (!layer.children.empty()) return paintLayers(cr, layer.children, extent, frame);
  if (layer.kind == "button") return drawButton(cr, layer, extent, frame.pressed);
  if (layer.kind == "word") {
    drawWord(cr, layer, extent, frame.language);
  } else if (layer.kind == "icon") {
    icons_.drawIcon(cr, layer, extent);
  } else if (layer.kind == "doodles") {
    icons_.drawDoodles(cr, layer, extent);
  } else if (layer.kind == "svg") {
    drawSvg(cr, layer, extent);
  } else {
    shapeCalled(layer.kind)(cr, layer, extent);
  }
  return 0;
}

void FramePainter::drawSvg(cairo_t* cr, const Layer& layer, Extent extent) const {
  // Splitting at each "currentColor" and joining with the hex value recolours the drawing. The hex
  // form has no opacity, so an "@" in the colour has no effect here.
  const auto pieces = split(readFile(svgFolder_ / (layer.argument(0) + ".svg")), "currentColor");
  const auto text =
      fmt::format("{}", fmt::join(pieces, Colour::parse(layer.argument(1, "grape")).hex()));
  GError* error = nullptr;
  // Loading and rendering report through the same error, which is looked at only after the handle
  // is released. The message is copied before the error that owns its text is freed.
  if (RsvgHandle* svg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                  text.size(), &error)) {
    const RsvgRectangle viewport{-extent.width / 2, -extent.height / 2, extent.width,
                                 extent.height};
    rsvg_handle_render_document(svg, cr, &viewport, &error);
    g_object_unref(svg);
  }
  if (error) {
    const auto message = fmt::format("{}.svg: {}", layer.argument(0), error->message);
    g_error_free(error);
    throw std::runtime_error(message);
  }
}

}  // namespace quibbel::assets
