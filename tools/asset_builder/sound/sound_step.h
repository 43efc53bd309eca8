// The asset builder's step for sound.
#pragma once

#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {

/// Synthesises every piece in sounds/*.score as an MP3 file under data/audio/.
void buildSounds(const Workspace& workspace);

}  // namespace quibbel::assets
