// Draws the frames of a manifest and packs them into one image.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/asset_builder/frame_painter.h"
#include "tools/asset_builder/manifest.h"
#include "tools/asset_builder/picture.h"

namespace quibbel::assets {

struct AtlasFrame {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Atlas {
  Picture image;
  std::vector<AtlasFrame> frames;  ///< In the manifest's order. Equal pictures share a rectangle.

  /// The JSON that lists the frames.
  std::string sheetData() const;
  /// Writes the image. Each frame also goes on its own into a folder with the extension .frames,
  /// as X_Y.png, for the engine to read singly.
  void saveImage(const std::filesystem::path& imageFile) const;
  /// Writes the image, and its sheet data beside it with the extension .json.
  void save(const std::filesystem::path& imageFile) const;
};

Atlas buildAtlas(const Manifest& manifest, const FramePainter& painter);

}  // namespace quibbel::assets
