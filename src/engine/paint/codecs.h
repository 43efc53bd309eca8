// Reads PNG and JPEG pictures, which are told by their content and never by a file's name, and
// writes PNG.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/paint/surface.h"

namespace quibbel {

/// The size that a picture's header announces; nothing when it is broken or unreasonably large.
std::optional<Size> pictureSize(std::string_view bytes);
std::optional<Size> pictureSizeOfFile(const std::filesystem::path& file);

/// These answer nothing when the picture cannot be had.
Pixels decodePicture(std::string_view bytes);
Pixels readPicture(const std::filesystem::path& file);

/// The picture as PNG, quickly rather than at its smallest; empty when memory runs out.
std::string encodePng(const Pixels& pixels);

}  // namespace quibbel
