// The list of the players in a party game who are not muted.
#pragma once

#include <vector>

#include "engine/scene/display_object.h"
#include "screens/game/game_records.h"

namespace quibbel::game {

/// The rows run down from `top`, along the screen's right edge.
Group newVoiceList(Config& config, const Group& parent, const std::vector<PlayerRow>& players,
                   double top);

}  // namespace quibbel::game
