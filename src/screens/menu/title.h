// The background and the title art, which the loading scene and the main menu share.
#pragma once

#include "engine/scene/image.h"

namespace quibbel {

class Config;

/// Fills the screen with the menu's background, which swallows touches, and answers the title that
/// it puts a little above the middle.
Image addBackgroundAndTitle(Config& config, const Group& parent);

}  // namespace quibbel
