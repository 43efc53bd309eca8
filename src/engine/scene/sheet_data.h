// Reads the description that the asset builder writes beside every packed picture.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/bitmap.h"

namespace quibbel {

class Assets;
class Json;

/// Null when the asset is missing or is not JSON.
Json readJsonAsset(const Assets& assets, std::string_view name);

/// The frames of `{"frames": [{"name", "x", "y", "width", "height"}]}`, in their order.
std::vector<ImageSheet::Frame> readSheetFrames(const Json& data);

}  // namespace quibbel
