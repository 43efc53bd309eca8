// An image in memory, with the Cairo context that draws on it.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "tools/asset_builder/colour.h"

namespace quibbel::assets {

class Picture {
 public:
  /// Starts fully transparent.
  Picture(int width, int height);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(context()); }

  /// Cairo's premultiplied 32-bit pixels, row after row.
  std::string_view pixels() const;

  /// Writes a PNG, whatever the file's extension, favouring speed over size.
  void save(const std::filesystem::path& file) const;

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_{nullptr, cairo_destroy};
};

void setColour(cairo_t* cr, const Colour& colour);

}  // namespace quibbel::assets
