// Lays the frames of a manifest out with their names and sizes, for a person to look over.
#pragma once

#include "tools/asset_builder/frame_painter.h"
#include "tools/asset_builder/manifest.h"
#include "tools/asset_builder/picture.h"

namespace quibbel::assets {

/// Translated frames are shown in one language only: an index into kLanguages.
Picture drawContactSheet(const Manifest& manifest, const FramePainter& painter,
                         std::size_t language);

}  // namespace quibbel::assets
