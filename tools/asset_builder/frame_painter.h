// Draws the picture that a line of a manifest describes.
#pragma once

#include <filesystem>

#include "tools/asset_builder/lettering.h"
#include "tools/asset_builder/manifest.h"
#include "tools/asset_builder/picture.h"

namespace quibbel::assets {

class FramePainter {
 public:
  explicit FramePainter(const std::filesystem::path& sources) : svgFolder_(sources / "svg") {}

  /// Throws, naming the manifest's line, when a layer cannot be drawn.
  Picture paint(const FrameRecipe& frame) const;

 private:
  // These return how far a button among the layers has moved the middle for what follows it.
  double paintLayers(cairo_t* cr, const std::vector<Layer>& layers, Extent extent,
                     const FrameRecipe& frame) const;
  double paintContent(cairo_t* cr, const Layer& layer, Extent extent,
                      const FrameRecipe& frame) const;

  void drawSvg(cairo_t* cr, const Layer& layer, Extent extent) const;

  std::filesystem::path svgFolder_;
  IconFont icons_;
};

}  // namespace quibbel::assets
