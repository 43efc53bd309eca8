// The panel along the lobby's bottom edge that ranks the player among friends.
#pragma once

#include "engine/scene/display_object.h"

namespace quibbel {
class Config;
}

namespace quibbel::hub {

/// Answers the area that the panel takes.
Rect addLeaderboard(Config& config, const Group& parent);

}  // namespace quibbel::hub
