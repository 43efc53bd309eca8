/*
 * Wraps a Cairo image surface and writes it out as a PNG. The context keeps the surface alive, and
 * size and pixels are read back from it. Saving converts a copy from premultiplied to straight
 * alpha, so the drawing itself stays usable.
 */
#include "tools/asset_builder/picture.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace quibbel::assets {
namespace {

/// Returns whether every pixel is opaque.
bool unpremultiply(unsigned char* pixel, const unsigned char* end) {
  bool opaque = true;
  for (; pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    opaque = opaque && alpha == 255;
    if (alpha == 0 || alpha == 255) continue;
    // Adding half of alpha rounds to nearest: 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
    for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * 255 + alpha / 2) / alpha;
  }
  return opaque;
}

void dropAlpha(unsigned char* pixel, const unsigned char* end) {
  for (unsigned char* packed = pixel; pixel != end; pixel += 4, packed += 3) {
    // Source and target overlap in the first pixels, which rules out memcpy. Packing front to back
    // never overwrites an unread pixel.
    std::memmove(packed, pixel, 3);
  }
}

}  // namespace

Picture::Picture(int width, int height) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  context_.reset(cairo_create(target));
  // The context holds its own reference. A failed surface also shows up in the context's status,
  // so one check covers both.
  cairo_surface_destroy(target);
  if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(cairo_status_to_string(cairo_status(context())));
  }
  cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

std::string_view Picture::pixels() const {
  // Cairo requires a flush before its memory is read directly. The view is valid only while the
  // picture lives.
  cairo_surface_flush(surface());
  return {reinterpret_cast<const char*>(cairo_image_surface_get_data(surface())),
          std::size_t{4} * width() * height()};
}

void Picture::save(const std::filesystem::path& file) const {
  std::string straight(pixels());
  auto* first = reinterpret_cast<unsigned char*>(straight.data());
  // The engine draws a picture without an alpha channel much faster.
  const bool opaque = unpremultiply(first, first + straight.size());
  if (opaque) dropAlpha(first, first + straight.size());

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width()),
                  .height = static_cast<png_uint_32>(height()),
                  .format = opaque ? PNG_FORMAT_BGR : PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  std::filesystem::create_directories(file.parent_path());
  // A row stride of 0 tells libpng that the rows are packed without gaps, in either format.
  if (!png_image_write_to_file(&image, file.c_str(), 0, first, 0, nullptr)) {
    throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
  }
}

void setColour(cairo_t* cr, const Colour& colour) {
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
}

}  // namespace quibbel::assets
