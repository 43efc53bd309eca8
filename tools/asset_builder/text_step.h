// The asset builder's step for the UI texts and the game words, which are loaded as they are
// written.
#pragma once

#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {

void copyTexts(const Workspace& workspace);

}  // namespace quibbel::assets
