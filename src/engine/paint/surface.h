// The Cairo side of bitmaps and painters. Only the engine's drawing code includes this.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/paint/painter.h"
#include "engine/scene/bitmap.h"

namespace quibbel {

using Pixels = std::shared_ptr<cairo_surface_t>;
using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Pixels ownPixels(cairo_surface_t* surface);
Pixels newPixels(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
/// Keeps `data` for as long as anything, Cairo included, uses the pixels; false for broken ones.
bool keepWith(const Pixels& pixels, const cairo_user_data_key_t& key, std::shared_ptr<void> data);
void* keptWith(const Pixels& pixels, const cairo_user_data_key_t& key);
Cairo newCairo(const Pixels& target);
Size sizeOf(const Pixels& pixels);
constexpr Rect areaOf(Size size) { return {0, 0, size.width, size.height}; }
/// One row of 32-bit pixels, their colours multiplied by their alpha.
std::span<std::uint32_t> rowOf(const Pixels& pixels, int y);

/// Which part of a bitmap a copy shows, how large and in what colours.
struct Rendition {
  Rect source;
  Size size;
  Color tint = kWhite;
  double saturation = 1;

  bool operator==(const Rendition&) const = default;
};

struct Bitmap::Surface {
 public:
  explicit Surface(Pixels pixels) : size_(sizeOf(pixels)), pixels_(std::move(pixels)) {}
  /// Reads the file when its pixels are first needed.
  Surface(std::filesystem::path file, Size size) : size_(size), file_(std::move(file)) {}

  Size size() const { return size_; }
  const Pixels& pixels();
  /// The picture's brightness as an alpha channel.
  const Pixels& luminance();
  /// A copy that knows nothing of its neighbours in the bitmap, so that they cannot bleed into it.
  /// It is made only once for as long as anyone holds it. A `lasting` copy also stays after all
  /// have let it go, until another lasting copy of the same part replaces it.
  Pixels rendition(const Rendition& wanted, bool lasting = false);
  /// Drops what was derived from the pixels, which are about to change.
  void forgetCopies();

 private:
  /// An area of the picture. The asset builder also saves each frame of an atlas on its own, so
  /// only the frames that are shown take memory, and none waits for a whole atlas to be decoded.
  Pixels part(const Rect& area);

  Size size_;
  std::filesystem::path file_;
  Pixels pixels_;
  Pixels luminance_;
  /// The frames read last, oldest first, so that one that is being resized is not read again.
  std::vector<std::pair<Rect, Pixels>> cutOuts_;
  std::vector<std::pair<Rendition, std::weak_ptr<cairo_surface_t>>> renditions_;
  /// Spares a run of equal stamps from being made again and again.
  Pixels latest_;
  /// The last lasting copy of each part of the picture.
  std::vector<std::pair<Rect, Pixels>> lasting_;
};

struct Painter::Context {
  Pixels target;
  Cairo cairo;
  /// The pixels to a unit of whatever is neither zoomed nor turned.
  Point scale;
  /// Cairo is told of this only when it is usable: a bad one would spoil its context for good.
  Matrix matrix;

  /// A veil over the whole of a plain clip, held back so that the next one over the same pixels is
  /// laid with it in one pass. Whatever else draws lays it first.
  struct Veil {
    Rect pixels;
    Color color;
  };
  mutable std::optional<Veil> heldVeil;

  /// Gets Cairo ready to draw inside `bounds`; false when that would show nothing or is unsafe.
  bool prepare(const Rect& bounds) const;
  void layHeldVeil() const;
};

}  // namespace quibbel
