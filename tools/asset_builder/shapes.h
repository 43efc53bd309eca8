// The geometric layers of a manifest. Each is drawn around the origin and fills the given extent.
#pragma once

#include <cairo.h>

#include <string_view>

#include "tools/asset_builder/manifest.h"

namespace quibbel::assets {

struct Extent {
  double width = 0;
  double height = 0;

  double shortSide() const { return width < height ? width : height; }
};

/// Reads "40" or "25%" (of `whole`).
double parseLength(std::string_view text, double whole);

/// Fills the current path with the layer's colour, and gives it its outline, if any.
void fillShape(cairo_t* cr, const Layer& layer, Extent extent);

void drawBox(cairo_t* cr, const Layer& layer, Extent extent);
void drawDisc(cairo_t* cr, const Layer& layer, Extent extent);
void drawStar(cairo_t* cr, const Layer& layer, Extent extent);
void drawPolygon(cairo_t* cr, const Layer& layer, Extent extent);
void drawArc(cairo_t* cr, const Layer& layer, Extent extent);
void drawGlow(cairo_t* cr, const Layer& layer, Extent extent);
void drawRays(cairo_t* cr, const Layer& layer, Extent extent);
void drawGrain(cairo_t* cr, const Layer& layer, Extent extent);

/// Returns how far below the origin the middle of the button's face lies.
double drawButton(cairo_t* cr, const Layer& layer, Extent extent, bool pressed);

}  // namespace quibbel::assets
