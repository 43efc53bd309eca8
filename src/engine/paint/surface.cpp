/*
 * Makes, copies and caches the Cairo surfaces behind bitmaps. `newPixels` puts large ones into
 * huge pages from `SpareMemory`, and their memory goes back there once Cairo lets the surface go.
 * `Bitmap::Surface` reads its file at the first need; `rendition` looks for a living copy and
 * otherwise has `part` find the area and `render` resize and recolour it. `SpareMemory` works
 * under a lock, while the caches of a `Surface` are used without one. `forgetCopies` has to run
 * before pixels change, or copies of the old picture would still be handed out.
 */
#include "engine/paint/surface.h"

#include <fmt/format.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/paint/codecs.h"
#include "engine/paint/kept_copies.h"
#include "engine/paint/raster.h"

namespace quibbel {
namespace {

// Counted in pixels over all of `cutOuts_`, the frame about to join them included.
constexpr double kCutOutPixelsKept = 500'000;
constexpr std::size_t kHugePage = 2 << 20;
// Cairo tells keys apart by their address, so the value does not matter.
constexpr cairo_user_data_key_t kMemoryKey{};
constexpr double kLeastScaleOfQuickFilter = 0.7;
constexpr double kLargestScaleOfThumbnail = 0.25;

// The weights of red, green and blue in brightness, in 256ths.
constexpr std::uint32_t brightness(std::uint32_t pixel) {
  // The weights add up to 256, so white gives 255 * 256 >> 8 = 255 and the result always fits a
  // byte.
  return (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF)) >> 8;
}

// Runs from 0 to 256, not 255, so that a full share leaves a channel as it was: 200 * 256 >> 8 =
// 200. Negative shares and NaN give 0.
std::uint32_t in256ths(double share) {
  return share > 0 ? static_cast<std::uint32_t>(std::min(share, 1.0) * 256) : 0;
}

/// Memory of large pictures that have gone, kept for the next ones. The first touch of each page of
/// new memory interrupts the program, which for a picture the size of the window can take longer
/// than drawing it; pictures of the same few sizes come and go with each screen.
class SpareMemory {
 public:
  struct Mapping {
    void* start = nullptr;
    std::size_t length = 0;
  };

  static SpareMemory& shared() {
    // Never destroyed, as pictures may outlive everything else; and one for the process, whose
    // memory it is.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static auto* const spare = new SpareMemory;
    return *spare;
  }

  /// Memory of at least `length` and not much more, or none.
  Mapping take(std::size_t length) {
    const std::scoped_lock lock(mutex_);
    // A request for 8 MiB accepts a kept mapping of up to 10 MiB; a larger one would tie up too
    // much memory for a small picture.
    const auto fits = [&](const Mapping& kept) {
      return kept.length >= length && kept.length - length <= length / 4;
    };
    const auto found = std::ranges::find_if(kept_, fits);
    if (found == kept_.end()) return {};
    const Mapping taken = *found;
    kept_.erase(found);
    held_ -= taken.length;
    return taken;
  }

  // Takes over the mapping. One larger than the whole allowance is unmapped at once, as keeping it
  // would push out all the others and then itself. Otherwise the oldest go until the rest fits.
  void give(Mapping mapping) {
    if (mapping.length > kSpareBytes) {
      munmap(mapping.start, mapping.length);
      return;
    }
    const std::scoped_lock lock(mutex_);
    kept_.push_back(mapping);
    held_ += mapping.length;
    while (held_ > kSpareBytes) {
      munmap(kept_.front().start, kept_.front().length);
      held_ -= kept_.front().length;
      kept_.erase(kept_.begin());
    }
  }

 private:
  static constexpr std::size_t kSpareBytes = 24 << 20;

  std::mutex mutex_;
  std::vector<Mapping> kept_;
  std::size_t held_ = 0;
};

// Large pictures lie in huge pages, which take one interruption for 512 small ones, in memory that
// goes back to `SpareMemory`. Null when there is no memory.
Pixels inHugePages(int width, int height, cairo_format_t format, int stride) {
  // The leading `size_t` keeps the product from overflowing an `int`. With pages of 2 MiB, a
  // picture of 5 MiB then uses 6 MiB, while one of 4.5 MiB stays at 4.5.
  const std::size_t bytes = std::size_t{1} * stride * height;
  // An end of less than half a huge page stays in small ones.
  const std::size_t used = std::max(bytes, (bytes + kHugePage / 2) / kHugePage * kHugePage);
  // Room to start on a huge page.
  const std::size_t length = used + kHugePage;
  SpareMemory::Mapping mapping = SpareMemory::shared().take(length);
  const bool reused = mapping.start != nullptr;
  if (!reused) {
    mapping = {mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0),
               length};
    if (mapping.start == MAP_FAILED) return nullptr;
  }
  // The system aligns mappings only to small pages. `std::align` moves `first` up by less than one
  // huge page, which the extra room in `length` always allows. A reused mapping may be longer than
  // asked for, hence its own length here.
  void* first = mapping.start;
  std::size_t room = mapping.length;
  std::align(kHugePage, used, first, room);
  // New memory is clear, and memory handed back holds an earlier picture.
  if (reused) {
    std::memset(first, 0, bytes);
  } else {
    // Only a hint: if it is refused, the picture lies in small pages and still works.
    madvise(first, used, MADV_HUGEPAGE);
  }

  Pixels pixels = ownPixels(cairo_image_surface_create_for_data(static_cast<unsigned char*>(first),
                                                                format, width, height, stride));
  // Holds the mapping's true start and length rather than `first`, because `munmap` needs the
  // whole of it.
  const std::shared_ptr<void> memory(mapping.start,
                                     [mapping](void*) { SpareMemory::shared().give(mapping); });
  return keepWith(pixels, kMemoryKey, memory) ? pixels : nullptr;
}

// Shares the memory of `whole`, which it keeps alive.
Pixels partOf(const Pixels& whole, const Rect& area) {
  // `area` must lie inside `whole`, and fractions of a pixel are cut off. With the stride of
  // `whole`, each row of the part skips over its neighbours.
  std::uint32_t* first = &rowOf(whole, static_cast<int>(area.y))[static_cast<int>(area.x)];
  cairo_surface_t* part = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(first), cairo_image_surface_get_format(whole.get()),
      static_cast<int>(area.width), static_cast<int>(area.height),
      cairo_image_surface_get_stride(whole.get()));
  return {part, [whole](cairo_surface_t* surface) { cairo_surface_destroy(surface); }};
}

// Keeps the format, so that a copy of a picture without an alpha channel has none either.
Pixels blankLike(const Pixels& model, Size size) {
  return newPixels(static_cast<int>(size.width), static_cast<int>(size.height),
                   cairo_image_surface_get_format(model.get()));
}

Pixels resampledWith(const Pixels& source, Size size, cairo_filter_t filter) {
  Pixels result = blankLike(source, size);
  const Size from = sizeOf(source);
  const Cairo cairo = newCairo(result);
  // Has to come before the source is set, since Cairo fixes a source to the scale in force at that
  // moment.
  cairo_scale(cairo.get(), size.width / from.width, size.height / from.height);
  cairo_set_source_surface(cairo.get(), source.get(), 0, 0);
  // Beyond the border the last pixels are repeated; otherwise the edges would be mixed with
  // transparency and turn soft.
  cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cairo.get()), filter);
  cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(cairo.get());
  return result;
}

// Chooses a filter by how much the picture shrinks. From 1000 x 800 to 100 x 80 the scale is 0.1,
// so it is halved to 500 x 400 (now 0.2) and to 250 x 200 (now 0.4), from where the slow filter
// finishes.
Pixels resampled(const Pixels& source, Size size) {
  const Size from = sizeOf(source);
  const Point scale{size.width / from.width, size.height / from.height};
  // The quick filter mixes the four pixels around each place, which is too coarse further down.
  if (std::min(scale.x, scale.y) >= kLeastScaleOfQuickFilter) {
    return resampledWith(source, size, CAIRO_FILTER_BILINEAR);
  }
  if (std::max(scale.x, scale.y) <= kLargestScaleOfThumbnail) {
    // The quick filter halves without loss, which leaves the slow one a quarter of its work.
    const Size half{std::ceil(from.width / 2), std::ceil(from.height / 2)};
    return resampled(resampledWith(source, half, CAIRO_FILTER_BILINEAR), size);
  }
  return resampledWith(source, size, CAIRO_FILTER_GOOD);
}

// Works in place on 32-bit pixels and ignores the tint's alpha. No factor exceeds 256, so colours
// stay within their alpha. With a white tint and a saturation of 0.5, red 200 alone has brightness
// 60 and becomes red (200 * 128 + 60 * 128) >> 8 = 130, with green and blue at 30.
void recolour(const Pixels& pixels, Color tint, double saturation) {
  const std::uint32_t kept = in256ths(saturation);
  const std::uint32_t red = in256ths(tint.r);
  const std::uint32_t green = in256ths(tint.g);
  const std::uint32_t blue = in256ths(tint.b);
  for (int y = 0; y < sizeOf(pixels).height; ++y) {
    for (std::uint32_t& pixel : rowOf(pixels, y)) {
      const std::uint32_t tinted = ((pixel >> 16 & 0xFF) * red >> 8) << 16 |
                                   ((pixel >> 8 & 0xFF) * green >> 8) << 8 |
                                   (pixel & 0xFF) * blue >> 8;
      const std::uint32_t grey = brightness(tinted) * (256 - kept);
      pixel &= 0xFF000000;
      for (int shift = 0; shift <= 16; shift += 8) {
        pixel |= (((tinted >> shift & 0xFF) * kept + grey) >> 8) << shift;
      }
    }
  }
  // Cairo has to be told of pixels that were changed behind its back.
  cairo_surface_mark_dirty(pixels.get());
}

// May answer `part` itself, which can share the bitmap's memory. Recolouring therefore goes
// through `resampled` even at an equal size: it makes a new surface that may be overwritten.
Pixels render(const Pixels& part, const Rendition& wanted) {
  const bool plain = wanted.tint == kWhite && wanted.saturation >= 1;
  if (plain && wanted.size == wanted.source.size()) return part;
  Pixels copy = resampled(part, wanted.size);
  if (!plain) recolour(copy, wanted.tint, wanted.saturation);
  return copy;
}

}  // namespace

// Takes over the caller's reference and adds none.
Pixels ownPixels(cairo_surface_t* surface) { return {surface, cairo_surface_destroy}; }

// Pictures from 1 MiB on, such as 512 x 512 at four bytes a pixel, count as large. A bad width
// gives a negative stride, and is left to Cairo, as is a large picture for which no mapping was
// had; Cairo answers with a surface in an error state rather than null.
Pixels newPixels(int width, int height, cairo_format_t format) {
  const int stride = cairo_format_stride_for_width(format, width);
  const bool large = stride > 0 && height > 0 && std::size_t{1} * stride * height >= kHugePage / 2;
  const Pixels pixels = large ? inHugePages(width, height, format, stride) : nullptr;
  return pixels ? pixels : ownPixels(cairo_image_surface_create(format, width, height));
}

// The data hangs on the Cairo surface and not on the `Pixels`, as a context or pattern can outlive
// the last of those. Cairo holds a bare pointer, hence the `shared_ptr` on the heap; when Cairo
// refuses it, it must be deleted here.
bool keepWith(const Pixels& pixels, const cairo_user_data_key_t& key, std::shared_ptr<void> data) {
  auto* kept = new std::shared_ptr<void>(std::move(data));
  const auto forget = [](void* held) { delete static_cast<std::shared_ptr<void>*>(held); };
  const bool taken =
      cairo_surface_set_user_data(pixels.get(), &key, kept, forget) == CAIRO_STATUS_SUCCESS;
  if (!taken) forget(kept);
  return taken;
}

void* keptWith(const Pixels& pixels, const cairo_user_data_key_t& key) {
  const void* kept = cairo_surface_get_user_data(pixels.get(), &key);
  return kept ? static_cast<const std::shared_ptr<void>*>(kept)->get() : nullptr;
}

Cairo newCairo(const Pixels& target) { return {cairo_create(target.get()), cairo_destroy}; }

Size sizeOf(const Pixels& pixels) {
  return {static_cast<double>(cairo_image_surface_get_width(pixels.get())),
          static_cast<double>(cairo_image_surface_get_height(pixels.get()))};
}

// Flushing finishes Cairo's pending drawing before the memory is touched. Whoever writes to the
// row must mark the surface dirty afterwards. `y` must be a row of the picture.
std::span<std::uint32_t> rowOf(const Pixels& pixels, int y) {
  cairo_surface_flush(pixels.get());
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(pixels.get());
  unsigned char* row = cairo_image_surface_get_data(pixels.get()) + y * stride;
  return {reinterpret_cast<std::uint32_t*>(row),
          static_cast<std::size_t>(cairo_image_surface_get_width(pixels.get()))};
}

// The file is read at most once, even if that fails, because the blank picture takes its place. It
// has the promised size, so areas worked out from `size_` stay valid.
const Pixels& Bitmap::Surface::pixels() {
  if (pixels_) return pixels_;
  pixels_ = readPicture(file_);
  // A file that has gone or changed since its header was read shows as nothing.
  if (!pixels_ || sizeOf(pixels_) != size_) {
    pixels_ = newPixels(static_cast<int>(size_.width), static_cast<int>(size_.height));
  }
  return pixels_;
}

const Pixels& Bitmap::Surface::luminance() {
  if (luminance_) return luminance_;
  luminance_ =
      newPixels(static_cast<int>(size_.width), static_cast<int>(size_.height), CAIRO_FORMAT_A8);
  unsigned char* row = cairo_image_surface_get_data(luminance_.get());
  for (int y = 0; y < size_.height; ++y) {
    std::ranges::transform(rowOf(pixels(), y), row, brightness);
    // Rows of one-byte pixels are padded, so the step is the stride and not the width.
    row += cairo_image_surface_get_stride(luminance_.get());
  }
  cairo_surface_mark_dirty(luminance_.get());
  return luminance_;
}

// Once the whole picture is in memory, parts share it. Until then a frame comes from `cutOuts_` or
// from its own file, named after its left and top; if that is missing or of another size, the
// whole picture is read after all.
Pixels Bitmap::Surface::part(const Rect& area) {
  if (pixels_) return partOf(pixels_, area);
  double kept = area.width * area.height;
  for (const auto& [known, cutOut] : cutOuts_) {
    if (known == area) return cutOut;
    kept += known.width * known.height;
  }
  const auto folder = std::filesystem::path(file_).replace_extension(".frames");
  Pixels cutOut = readPicture(folder / fmt::format("{}_{}.png", area.x, area.y));
  if (!cutOut || sizeOf(cutOut) != area.size()) return partOf(pixels(), area);

  // `kept` already counts the new frame. With 300,000 and 150,000 pixels held, a frame of 200,000
  // makes 650,000, so the oldest goes and 350,000 remain. A frame above the limit empties the list
  // and is still kept.
  while (kept > kCutOutPixelsKept && !cutOuts_.empty()) {
    kept -= cutOuts_.front().first.width * cutOuts_.front().first.height;
    cutOuts_.erase(cutOuts_.begin());
  }
  return cutOuts_.emplace_back(area, std::move(cutOut)).second;
}

Pixels Bitmap::Surface::rendition(const Rendition& wanted, bool lasting) {
  const auto made = std::ranges::find_if(renditions_, [&](const auto& entry) {
    return entry.first == wanted && !entry.second.expired();
  });
  Pixels copy = made != renditions_.end() ? made->second.lock() : nullptr;
  if (!copy) {
    // Dead entries are cleared only when a new copy is made, which keeps the list from growing
    // without end.
    std::erase_if(renditions_, [](const auto& entry) { return entry.second.expired(); });
    latest_ = copy = render(part(wanted.source), wanted);
    renditions_.emplace_back(wanted, latest_);
  }
  if (lasting) {
    // Looked up by area alone, so a copy in a new size or colour takes the place of the old one.
    const auto kept = std::ranges::find(lasting_, wanted.source, &std::pair<Rect, Pixels>::first);
    if (kept == lasting_.end()) {
      lasting_.emplace_back(wanted.source, copy);
    } else {
      kept->second = copy;
    }
  }
  return copy;
}

// Clearing `renditions_` matters even though the copies held here go too: others may hold a copy,
// and the next request would find it alive. `cutOuts_` can stay, since `part` passes it by once
// the pixels are loaded.
void Bitmap::Surface::forgetCopies() {
  if (pixels_) {
    forgetShapeOf(pixels_);
    forgetPlacedCopiesOf(pixels_);
  }
  luminance_.reset();
  renditions_.clear();
  latest_.reset();
  lasting_.clear();
}

}  // namespace quibbel
