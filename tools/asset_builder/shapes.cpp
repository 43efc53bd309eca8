/*
 * Draws the geometric layers with Cairo around an origin in the middle, with y pointing down.
 * Boxes, discs, stars, polygons and pie slices build a path and leave the painting to fillShape,
 * while the other shapes paint themselves. Nothing here saves or restores the context, so colours,
 * line widths, dashes and the scale set by a glow outlast the call.
 */
#include "tools/asset_builder/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/asset_builder/picture.h"

namespace quibbel::assets {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

Colour colourOf(const Layer& layer) { return Colour::parse(layer.argument(0, "white")); }

void setGradient(cairo_t* cr, cairo_pattern_t* gradient, const Colour& from, const Colour& to) {
  cairo_pattern_add_color_stop_rgba(gradient, 0, from.red, from.green, from.blue, from.alpha);
  cairo_pattern_add_color_stop_rgba(gradient, 1, to.red, to.green, to.blue, to.alpha);
  cairo_set_source(cr, gradient);
  // The context now has its own reference, so this releases the one the caller handed over.
  cairo_pattern_destroy(gradient);
}

void setVerticalGradient(cairo_t* cr, double middle, double height, const Colour& top,
                         const Colour& bottom) {
  setGradient(cr, cairo_pattern_create_linear(0, middle - height / 2, 0, middle + height / 2), top,
              bottom);
}

// The colour is full up to the radius `solid` and gone from `clear` outwards. Both stops share one
// colour, so only the opacity changes.
void setFadingGradient(cairo_t* cr, const Colour& colour, double solid, double clear) {
  setGradient(cr, cairo_pattern_create_radial(0, 0, solid, 0, 0, clear), colour,
              colour.withAlpha(0));
}

void roundedRectangle(cairo_t* cr, double middle, Extent extent, double radius) {
  // Callers may pass a radius that is too large or, after subtracting an outline, negative. For
  // 100 x 40 a radius of 30 becomes 20, which gives round ends. The inner max keeps the bounds of
  // std::clamp in order when the extent has shrunk below zero.
  radius = std::clamp(radius, 0.0, std::max(0.0, extent.shortSide() / 2));
  const double x = extent.width / 2 - radius;
  const double y = extent.height / 2 - radius;
  // Without a new sub-path, Cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, middle + y, radius, 0, kTurn / 4);
  cairo_arc(cr, -x, middle + y, radius, kTurn / 4, kTurn / 2);
  cairo_arc(cr, -x, middle - y, radius, kTurn / 2, kTurn * 3 / 4);
  cairo_arc(cr, x, middle - y, radius, kTurn * 3 / 4, kTurn);
  cairo_close_path(cr);
}

// Without a "line" option the width is 0, even if "lw" is given; drawArc uses "lw" alone as a
// ring's thickness.
double outlineWidth(const Layer& layer, Extent extent) {
  return layer.has("line") ? parseLength(layer.option("lw", "6"), extent.shortSide()) : 0;
}

Extent shrunk(Extent extent, double by) { return {extent.width - by, extent.height - by}; }

/// Faint strokes of growing width add up to a soft edge far more cheaply than a blur.
void drawShadow(cairo_t* cr, Extent body, double radius, double reach) {
  constexpr int kStrokes = 6;
  setColour(cr, Colour::parse("night@5"));
  for (int i = 1; i <= kStrokes; ++i) {
    roundedRectangle(cr, reach * 0.4, body, radius);
    // The widest stroke reaches 0.6 * reach beyond the body, and the shift adds 0.4 below, so the
    // shadow ends exactly at the lower edge of the extent that drawRounded started from.
    cairo_set_line_width(cr, 1.2 * reach * i / kStrokes);
    cairo_stroke(cr);
  }
}

void drawRounded(cairo_t* cr, const Layer& layer, Extent extent, double radius) {
  const double reach = layer.number("shadow", 0);
  const double outline = outlineWidth(layer, extent);
  const Extent body = shrunk(extent, 2 * reach);
  if (reach > 0) drawShadow(cr, body, radius, reach);
  // Half of the outline falls outside the path, so the path is inset by that half. With an extent
  // of 100, a shadow of 10 and a line of 6, the body is 80 and the path 74, and the stroke's outer
  // edge is back at 80.
  roundedRectangle(cr, 0, shrunk(body, outline), radius - outline / 2);
  fillShape(cr, layer, extent);
}

}  // namespace

double parseLength(std::string_view text, double whole) {
  if (!text.ends_with('%')) return parseNumber(text);
  return parseNumber(text.substr(0, text.size() - 1)) * whole / 100;
}

void fillShape(cairo_t* cr, const Layer& layer, Extent extent) {
  if (layer.has("to")) {
    setVerticalGradient(cr, 0, extent.height, colourOf(layer), Colour::parse(layer.option("to")));
  } else {
    setColour(cr, colourOf(layer));
  }
  // The path has to survive the fill for the outline to follow it.
  cairo_fill_preserve(cr);
  if (layer.has("line")) {
    const double dash = layer.number("dash", 0);
    // A count of 0 turns dashes off, which also clears those of an earlier layer.
    cairo_set_dash(cr, &dash, dash > 0 ? 1 : 0, 0);
    setColour(cr, Colour::parse(layer.option("line")));
    cairo_set_line_width(cr, outlineWidth(layer, extent));
    cairo_stroke(cr);
  }
  // Without an outline the path is still there and would become part of the next shape.
  cairo_new_path(cr);
}

void drawBox(cairo_t* cr, const Layer& layer, Extent extent) {
  drawRounded(cr, layer, extent, parseLength(layer.option("r", "0"), extent.shortSide()));
}

void drawDisc(cairo_t* cr, const Layer& layer, Extent extent) {
  drawRounded(cr, layer, extent, extent.shortSide() / 2);
}

void drawStar(cairo_t* cr, const Layer& layer, Extent extent) {
  const int corners = 2 * static_cast<int>(layer.number("points", 5));
  const double outer = (extent.shortSide() - outlineWidth(layer, extent)) / 2;
  const double inner = outer * layer.number("inner", 0.52);
  // Outer and inner corners alternate, starting at the top: 5 points make 10 corners, 36 degrees
  // apart.
  for (int i = 0; i < corners; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, radius * std::sin(kTurn * i / corners),
                  -radius * std::cos(kTurn * i / corners));
  }
  cairo_close_path(cr);
  fillShape(cr, layer, extent);
}

void drawPolygon(cairo_t* cr, const Layer& layer, Extent extent) {
  const Extent inside = shrunk(extent, outlineWidth(layer, extent));
  // Argument 0 is the colour. Corners are percentages from the top left, so "50,0" in 100 x 40
  // without an outline lands at (0, -20), the middle of the top edge.
  for (std::size_t i = 1; i < layer.arguments.size(); ++i) {
    const auto corner = split(layer.arguments[i], ",");
    cairo_line_to(cr, (parseNumber(corner.front()) / 100 - 0.5) * inside.width,
                  (parseNumber(corner.back()) / 100 - 0.5) * inside.height);
  }
  cairo_close_path(cr);
  fillShape(cr, layer, extent);
}

void drawArc(cairo_t* cr, const Layer& layer, Extent extent) {
  // Subtracting 90 puts 0 degrees at the top, and angles run clockwise. The defaults end at 180 in
  // Cairo's terms, which is nine o'clock. The sweep should be positive, as cairo_arc adds full
  // turns to an end that lies before the start.
  const double start = (layer.number("from", 0) - 90) / 360 * kTurn;
  const double end = start + layer.number("sweep", 270) / 360 * kTurn;
  if (layer.has("lw") && !layer.has("line")) {
    const double thickness = parseLength(layer.option("lw"), extent.shortSide());
    cairo_arc(cr, 0, 0, (extent.shortSide() - thickness) / 2, start, end);
    setColour(cr, colourOf(layer));
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    return;
  }
  cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, extent.shortSide() / 2, start, end);
  cairo_close_path(cr);
  fillShape(cr, layer, extent);
}

void drawGlow(cairo_t* cr, const Layer& layer, Extent extent) {
  // Scaling turns the unit circle into an ellipse that fills the extent, so "solid" is a fraction
  // of the half extent. Neither side may be 0, since Cairo rejects such a scale.
  cairo_scale(cr, extent.width / 2, extent.height / 2);
  setFadingGradient(cr, colourOf(layer), layer.number("solid", 0.1), 1);
  cairo_rectangle(cr, -1, -1, 2, 2);
  cairo_fill(cr);
}

void drawRays(cairo_t* cr, const Layer& layer, Extent extent) {
  const double count = layer.number("points", 12);
  const double radius = extent.shortSide() / 2;
  for (int i = 0; i < count; ++i) {
    cairo_move_to(cr, 0, 0);
    // Each ray fills half of its share of the circle: 12 points give 30 degrees each, 15 for the
    // ray and 15 for the gap.
    cairo_arc(cr, 0, 0, radius, kTurn * (i - 0.25) / count, kTurn * (i + 0.25) / count);
  }
  setFadingGradient(cr, colourOf(layer), radius * 0.3, radius);
  cairo_fill(cr);
}

void drawGrain(cairo_t* cr, const Layer& layer, Extent extent) {
  // The engine's raw numbers are the same on every machine, unlike those of a distribution.
  std::minstd_rand engine(static_cast<unsigned>(layer.number("seed", 1)));
  // Each speck takes four numbers, in the order angle, distance, size and opacity. Another draw in
  // between would change the picture for every seed.
  const auto random = [&] { return static_cast<double>(engine()) / std::minstd_rand::max(); };
  const double speck = layer.number("r", 2);
  const double crowd = layer.number("crowd", 0.5);
  for (int i = 0; i < layer.number("points", 300); ++i) {
    const double angle = random() * kTurn;
    // An exponent of 0.5 spreads the specks evenly over the disc, and a larger one draws them to
    // the middle: 0.25 becomes 0.5 with 0.5, but stays 0.25 with 1. The margin matches the largest
    // speck, 1.5 times "r", so none crosses the edge.
    const double distance = std::pow(random(), crowd) * (extent.shortSide() / 2 - 1.5 * speck);
    cairo_arc(cr, distance * std::cos(angle), distance * std::sin(angle), speck * (0.5 + random()),
              0, kTurn);
    setColour(cr, colourOf(layer).withAlpha(0.5 + random() / 2));
    cairo_fill(cr);
  }
}

double drawButton(cairo_t* cr, const Layer& layer, Extent extent, bool pressed) {
  pressed = pressed && layer.option("sink") != "no";
  const Colour colour = Colour::parse(layer.argument(0, "mint"));
  const double lip = layer.number("lip", std::round(std::clamp(extent.height * 0.08, 5.0, 16.0)));
  const double radius = parseLength(layer.option("r", "32%"), extent.shortSide());
  const Extent face{extent.width, extent.height - lip};
  // At height 100 the lip is 8 and the face 92 high. Released, the face spans -50 to 42 and shows
  // 8 of the darker base, which ends at 50. Pressed, its middle moves to 2.4 and only 1.6 of the
  // base shows.
  const double middle = pressed ? lip * 0.3 : -lip / 2;

  roundedRectangle(cr, lip / 2, face, radius);
  setColour(cr, colour.darker(0.34));
  cairo_fill(cr);

  const Colour base = pressed ? colour.darker(0.09) : colour;
  roundedRectangle(cr, middle, face, radius);
  setVerticalGradient(cr, middle, face.height, base.brighter(0.12), base.darker(0.03));
  cairo_fill(cr);

  constexpr double kRim = 4;
  roundedRectangle(cr, middle, shrunk(face, kRim), radius - kRim / 2);
  // The gradient runs from the top of the face to its middle, so the highlight on the rim fades
  // out halfway down.
  setVerticalGradient(cr, middle - face.height / 4, face.height / 2,
                      Colour::parse(pressed ? "white@12" : "white@35"), Colour::parse("white@0"));
  cairo_set_line_width(cr, kRim);
  cairo_stroke(cr);
  return middle;
}

}  // namespace quibbel::assets
