// Pictures in memory, and sheets of named frames cut from one picture.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace quibbel {

class Bitmap {
 public:
  /// The pixels, in the form that the painter draws.
  struct Surface;

  /// A transparent picture.
  static std::shared_ptr<Bitmap> blank(int width, int height);
  /// A PNG or JPEG, told by its content; nothing when it is broken or unreasonably large.
  static std::shared_ptr<Bitmap> decode(std::string_view bytes);
  /// A picture among our own assets; nothing when it is missing. Only its header is read until its
  /// pixels are first needed.
  static std::shared_ptr<Bitmap> load(const std::filesystem::path& file);

  explicit Bitmap(std::shared_ptr<Surface> surface) : surface_(std::move(surface)) {}

  int width() const;
  int height() const;
  const std::shared_ptr<Surface>& surface() const { return surface_; }

  Size size() const { return {static_cast<double>(width()), static_cast<double>(height())}; }
  Color pixel(int x, int y) const;
  bool hasSamePixels(const Bitmap& other) const;
  std::string encodePng() const;
  std::shared_ptr<Bitmap> copy() const;

 private:
  std::shared_ptr<Surface> surface_;
};

class ImageSheet {
 public:
  struct Frame {
    std::string name;
    Rect area;
  };

  ImageSheet(std::shared_ptr<const Bitmap> bitmap, std::vector<Frame> frames)
      : bitmap_(std::move(bitmap)), frames_(std::move(frames)) {}

  const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
  const std::vector<Frame>& frames() const { return frames_; }

 private:
  std::shared_ptr<const Bitmap> bitmap_;
  std::vector<Frame> frames_;
};

/// One frame of a sheet, which it keeps alive. Without a sheet it draws nothing.
struct SheetFrame {
  std::shared_ptr<const ImageSheet> sheet;
  int index = 0;

  explicit operator bool() const { return sheet != nullptr; }
  Size size() const { return sheet ? sheet->frames().at(index).area.size() : Size(); }
};

}  // namespace quibbel
