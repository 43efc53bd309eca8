/*
 * Sizes a picture from its header before any decoder sees it, then decodes PNG through libpng and
 * JPEG through gdk-pixbuf into Cairo surfaces, and writes surfaces as PNG. Decoding passes through
 * pictureSize first, so the limits hold before pixels are allocated. Cairo keeps colours
 * multiplied by alpha and PNG does not, so decodePng multiplies on the way in and unpack divides
 * on the way out. Failures come back as null, nothing or an empty string.
 */
#include "engine/paint/codecs.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/paint/raster.h"

namespace quibbel {
namespace {

// The length is given because the text holds zero bytes, which would otherwise end it. The match
// runs into the header chunk, so width and height follow at offsets 16 and 20.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::size_t kPngHeaderSize = kPngStart.size() + 8;
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr double kLongestSide = 16384;
constexpr double kMostPixels = 25e6;

// Takes up to four bytes; more would push the first ones out. 0x01 0x2C gives 1 * 256 + 44 = 300.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
  std::uint32_t number = 0;
  for (const unsigned char byte : bytes.substr(offset, count)) number = number << 8 | byte;
  return number;
}

Size pngSize(std::string_view bytes) {
  if (bytes.size() < kPngHeaderSize) return {};
  return {static_cast<double>(bigEndian(bytes, kPngStart.size(), 4)),
          static_cast<double>(bigEndian(bytes, kPngStart.size() + 4, 4))};
}

// Walks the segments up to the start of the frame. Anything irregular on the way is refused, since
// the decoder might get past it to a frame of another size.
Size jpegSize(std::string_view bytes) {
  std::size_t at = kJpegStart.size();
  // `at` stands on the 0xFF of a marker. Nine bytes from there reach the end of a frame's width,
  // so the reads below stay inside.
  while (at + 9 <= bytes.size() && bytes[at] == '\xFF') {
    const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) {
      return {static_cast<double>(bigEndian(bytes, at + 7, 2)),
              static_cast<double>(bigEndian(bytes, at + 5, 2))};
    }
    const bool isTableOrNote = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker >= 0xE0;
    if (!isTableOrNote) break;
    // A segment's length counts its own two bytes but not the marker: 16 at offset 2 leads to 2 +
    // 2 + 16 = 20. A second 0xFF is padding, passed one byte at a time. Even a length of zero
    // moves on, so the walk ends.
    at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
  }
  return {};
}

Pixels decodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  // Asked before `format` is overwritten with the layout wanted.
  const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
  Pixels pixels = newPixels(static_cast<int>(image.width), static_cast<int>(image.height),
                            opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
  if (cairo_surface_status(pixels.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  image.format = PNG_FORMAT_BGRA;
  // Has 16-bit samples taken as sRGB, not as linear light, when the file does not say which they
  // are.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  if (!png_image_finish_read(&image, nullptr, rowOf(pixels, 0).data(),
                             cairo_image_surface_get_stride(pixels.get()), nullptr)) {
    return nullptr;
  }
  cairo_surface_mark_dirty(pixels.get());
  if (!opaque) multiplyByAlpha(pixels);
  return pixels;
}

// Steps by the picture's own stride and channel count, since its rows may be padded and a fourth
// channel has to be skipped.
Pixels opaquePixelsOf(const GdkPixbuf* picture) {
  const int height = gdk_pixbuf_get_height(picture);
  const int channels = gdk_pixbuf_get_n_channels(picture);
  const std::ptrdiff_t stride = gdk_pixbuf_get_rowstride(picture);
  Pixels pixels = newPixels(gdk_pixbuf_get_width(picture), height, CAIRO_FORMAT_RGB24);
  for (int y = 0; y < sizeOf(pixels).height; ++y) {
    const guint8* rgb = gdk_pixbuf_read_pixels(picture) + y * stride;
    for (std::uint32_t& pixel : rowOf(pixels, y)) {
      pixel = 0xFF000000 | rgb[0] << 16 | rgb[1] << 8 | rgb[2];
      rgb += channels;
    }
  }
  cairo_surface_mark_dirty(pixels.get());
  return pixels;
}

Pixels decodeJpeg(std::string_view bytes) {
  const std::unique_ptr<GdkPixbufLoader, decltype(&g_object_unref)> loader(
      gdk_pixbuf_loader_new_with_type("jpeg", nullptr), g_object_unref);
  if (!loader) return nullptr;
  const auto* data = reinterpret_cast<const guchar*>(bytes.data());
  const bool written = gdk_pixbuf_loader_write(loader.get(), data, bytes.size(), nullptr);
  // A loader must be closed before it is released, even after a failed write, so both results are
  // tested only afterwards.
  const bool complete = gdk_pixbuf_loader_close(loader.get(), nullptr);
  // Belongs to the loader, hence the copy made before returning.
  const GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader.get());
  return written && complete && picture ? opaquePixelsOf(picture) : nullptr;
}

bool isOpaque(const Pixels& pixels) {
  if (!hasAlpha(pixels)) return true;
  for (int y = 0; y < sizeOf(pixels).height; ++y) {
    if (!std::ranges::all_of(rowOf(pixels, y),
                             [](std::uint32_t pixel) { return pixel >= kOpaque; }))
      return false;
  }
  return true;
}

/// A row as a file holds it: red, green, blue and, unless the picture is opaque, alpha, with the
/// colours no longer multiplied by it.
void unpack(std::span<const std::uint32_t> row, bool opaque, unsigned char* bytes) {
  for (const std::uint32_t pixel : row) {
    const std::uint32_t alpha = opaque ? 0xFF : pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      // Rounds to the nearest: 64 under alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha zero
      // gives black instead of a division by zero.
      const std::uint32_t channel = pixel >> shift & 0xFF;
      *bytes++ = static_cast<unsigned char>(alpha ? (channel * 0xFF + alpha / 2) / alpha : 0);
    }
    if (!opaque) *bytes++ = static_cast<unsigned char>(alpha);
  }
}

void appendTo(png_structp png, png_bytep data, std::size_t length) {
  bool appended = true;
  try {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  // An exception must not pass through the library, and its long jump must not leave a handler.
  if (!appended) png_error(png, "out of memory");
}

// Given a null pointer instead, libpng would use its own flush, which takes the string for a FILE.
void flushNothing(png_structp /*png*/) {}

// The library leaves by a long jump when it fails, so nothing here may need destroying.
bool writePng(png_structp png, png_infop info, const Pixels& pixels, unsigned char* row) {
  // Answers zero at first; an error in a later call, also one raised by appendTo, comes back here
  // with another value.
  if (setjmp(png_jmpbuf(png))) return false;
  const bool opaque = isOpaque(pixels);
  const Size size = sizeOf(pixels);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size.width),
               static_cast<png_uint_32>(size.height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Each row less the one above it, in runs: a quarter of the time of the usual way, for drawings
  // and pictures of flat colours hardly larger.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  for (int y = 0; y < size.height; ++y) {
    unpack(rowOf(pixels, y), opaque, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

std::optional<Size> pictureSize(std::string_view bytes) {
  Size size;
  if (bytes.starts_with(kPngStart)) size = pngSize(bytes);
  if (bytes.starts_with(kJpegStart)) size = jpegSize(bytes);
  // As doubles, two 32-bit sides multiply without overflow. 5000 by 5000 just passes; 16384 by
  // 1526 makes 25,001,984 pixels and fails.
  const double area = size.width * size.height;
  const bool reasonable =
      area > 0 && area <= kMostPixels && std::max(size.width, size.height) <= kLongestSide;
  return reasonable ? std::optional(size) : std::nullopt;
}

std::optional<Size> pictureSizeOfFile(const std::filesystem::path& file) {
  // Bytes that the file does not supply stay zero, so a missing file matches neither start.
  std::string header(kPngHeaderSize, '\0');
  std::ifstream(file, std::ios::binary).read(header.data(), kPngHeaderSize);
  // A JPEG may tell its size only far into the file.
  return pictureSize(header.starts_with(kJpegStart) ? readFile(file).value_or("") : header);
}

Pixels decodePicture(std::string_view bytes) {
  // Past this check the bytes begin as one of the two formats, so whatever is not PNG is JPEG.
  if (!pictureSize(bytes)) return nullptr;
  return bytes.starts_with(kPngStart) ? decodePng(bytes) : decodeJpeg(bytes);
}

Pixels readPicture(const std::filesystem::path& file) {
  return decodePicture(readFile(file).value_or(""));
}

std::string encodePng(const Pixels& pixels) {
  std::string bytes;
  // Room for RGBA, the wider of the two layouts. It is owned here, like `bytes`, so that a long
  // jump into writePng skips no destructor.
  std::vector<unsigned char> row(4 * static_cast<std::size_t>(sizeOf(pixels).width));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info) png_set_write_fn(png, &bytes, appendTo, flushNothing);
  const bool written = info && writePng(png, info, pixels, row.data());
  // Copes with null pointers, so it also clears up when either struct could not be made.
  png_destroy_write_struct(&png, &info);
  return written ? bytes : std::string();
}

}  // namespace quibbel
