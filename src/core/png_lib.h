// Reads a PNG file's header without decoding the picture.
#pragma once

#include <cstdint>
#include <filesystem>

namespace quibbel {

struct pngInfo {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bitDepth = 0;
  int colorType = 0;
  int filterMethod = 0;
  int interlaceMethod = 0;

  bool operator==(const pngInfo&) const = default;
};

/// Throws when the file is missing, is no PNG or has no whole header.
pngInfo getPngInfo(const std::filesystem::path& file);

}  // namespace quibbel
