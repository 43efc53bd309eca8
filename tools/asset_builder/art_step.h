// The asset builder's step for still pictures: the atlases, and the masks and stamps of
// images.frames.
#pragma once

#include <filesystem>
#include <string_view>

#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {

void buildArt(const Workspace& workspace);

/// Writes atlas_NAME.png into `folder` for each atlas, or for the atlas `only`.
void writeContactSheets(const std::filesystem::path& sources, const std::filesystem::path& folder,
                        std::string_view language, std::string_view only = {});

}  // namespace quibbel::assets
