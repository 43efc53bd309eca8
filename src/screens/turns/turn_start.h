// Builds the game screen of a turn-based turn, in which the player guesses, watches or draws.
#pragma once

#include "screens/game_scene_params.h"

namespace quibbel::turns {

void startTurn(Config& config, const Group& view, const gameSceneParams& params);

}  // namespace quibbel::turns
