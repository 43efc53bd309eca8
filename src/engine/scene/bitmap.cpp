/*
 * Gives bitmaps their public face over a shared `Surface`, which owns the pixels. Asking for the
 * size costs nothing, while `pixel`, `hasSamePixels` and `encodePng` make a loaded bitmap read its
 * file. Stored colours are multiplied by alpha, which only `pixel` undoes.
 */
#include "engine/scene/bitmap.h"

#include <algorithm>

#include "engine/paint/codecs.h"
#include "engine/paint/raster.h"
#include "engine/paint/surface.h"

namespace quibbel {
namespace {

// Passes null on, so a failed decoding becomes a null bitmap.
std::shared_ptr<Bitmap> bitmapOf(Pixels pixels) {
  if (!pixels) return nullptr;
  return std::make_shared<Bitmap>(std::make_shared<Bitmap::Surface>(std::move(pixels)));
}

// The top byte of an opaque picture's pixels may hold anything.
std::uint32_t impliedAlpha(const Pixels& pixels) { return hasAlpha(pixels) ? 0 : kOpaque; }

}  // namespace

// Sides below 1 become 1: 0 x 5 gives 1 x 5.
std::shared_ptr<Bitmap> Bitmap::blank(int width, int height) {
  return bitmapOf(newPixels(std::max(width, 1), std::max(height, 1)));
}

std::shared_ptr<Bitmap> Bitmap::decode(std::string_view bytes) {
  return bitmapOf(decodePicture(bytes));
}

std::shared_ptr<Bitmap> Bitmap::load(const std::filesystem::path& file) {
  const auto size = pictureSizeOfFile(file);
  return size ? std::make_shared<Bitmap>(std::make_shared<Surface>(file, *size)) : nullptr;
}

int Bitmap::width() const { return static_cast<int>(surface_->size().width); }
int Bitmap::height() const { return static_cast<int>(surface_->size().height); }

Color Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return kTransparent;
  const Pixels& pixels = surface_->pixels();
  const std::uint32_t value = rowOf(pixels, y)[x] | impliedAlpha(pixels);
  const double alpha = value >> 24;
  if (alpha == 0) return kTransparent;
  // Dividing by alpha restores the colour: 0x80400000 has alpha 128 and red 64, which gives red
  // 0.5 at an opacity of 128 / 255.
  return {(value >> 16 & 0xFF) / alpha, (value >> 8 & 0xFF) / alpha, (value & 0xFF) / alpha,
          alpha / 255};
}

// Equal sizes come first, as the rows are then equally long. Without an alpha channel 0x00FF0000
// counts as 0xFFFF0000, so it matches opaque red in a picture that has one.
bool Bitmap::hasSamePixels(const Bitmap& other) const {
  if (size() != other.size()) return false;
  const Pixels& ours = surface_->pixels();
  const Pixels& theirs = other.surface_->pixels();
  const auto alike = [ourAlpha = impliedAlpha(ours), theirAlpha = impliedAlpha(theirs)](
                         std::uint32_t our, std::uint32_t their) {
    return (our | ourAlpha) == (their | theirAlpha);
  };
  for (int y = 0; y < height(); ++y) {
    const auto row = rowOf(ours, y);
    if (!std::equal(row.data(), row.data() + row.size(), rowOf(theirs, y).data(), alike)) {
      return false;
    }
  }
  return true;
}

std::string Bitmap::encodePng() const { return quibbel::encodePng(surface_->pixels()); }

std::shared_ptr<Bitmap> Bitmap::copy() const {
  // The copy has an alpha channel even if this bitmap has none.
  auto result = blank(width(), height());
  Painter(*result).copy(*this);
  return result;
}

}  // namespace quibbel
