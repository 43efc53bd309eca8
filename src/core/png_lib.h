// Reads a PNG file's header without decoding the picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace quibbel {

class Config;

struct pngInfo {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bitDepth = 0;
  int colorType = 0;
  int filterMethod = 0;
  int interlaceMethod = 0;

  bool operator==(const pngInfo&) const = default;
};

namespace PngLib {

/// Looks among the documents unless given a folder. Throws when the file is missing, is no PNG or
/// has no whole header.
pngInfo getPngInfo(const Config& config, std::string_view fileName,
                   const std::filesystem::path& folder = {});

}  // namespace PngLib
}  // namespace quibbel
