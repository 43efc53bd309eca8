// The picture that hides whatever lies beneath a screen, or a change of scene.
#pragma once

#include "engine/scene/image.h"

namespace quibbel {

class Config;

/// The score board's background, somewhat larger than the screen. It swallows touches and taps.
Image newBackdrop(Config& config, const Group& parent);

}  // namespace quibbel
