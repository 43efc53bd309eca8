// The panel along the lobby's bottom edge that ranks the player among friends.
#pragma once

#include "engine/scene/image.h"

namespace quibbel {
class Config;
}

namespace quibbel::hub {

/// Answers the area that the panel takes, with the title that stands on its upper edge.
Rect addLeaderboard(Config& config, const Group& parent);

// Its pieces, for a screen with a title of its own: the bare panel, and the entries on it.
Image addLeaderboardBase(Config& config, const Group& parent);
void localLeaderBoard(Config& config, const Group& parent, Rect panel);

}  // namespace quibbel::hub
