// The layers of a manifest that come from fonts: words, icons and emoji. Each is drawn around the
// origin.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

#include "tools/asset_builder/manifest.h"
#include "tools/asset_builder/shapes.h"

namespace quibbel::assets {

/// A word is made smaller than its font size where it would be wider than the extent.
void drawWord(cairo_t* cr, const Layer& layer, Extent extent, std::size_t language);

void drawEmoji(cairo_t* cr, const Layer& layer, Extent extent);

/// The Material Design Icons font, by icon name.
class IconFont {
 public:
  IconFont();

  void drawIcon(cairo_t* cr, const Layer& layer, Extent extent) const;

  /// Scatters the icons that the layer names over the extent, like doodles on wrapping paper.
  void drawDoodles(cairo_t* cr, const Layer& layer, Extent extent) const;

 private:
  void addOutline(cairo_t* cr, const std::string& name, double size) const;

  std::map<std::string, char32_t> codePoints_;
};

}  // namespace quibbel::assets
