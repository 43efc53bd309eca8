// The way into the main-menu scene.
#pragma once

#include <string_view>

#include "core/scene_names.h"
#include "engine/base/json.h"

namespace quibbel {

class Config;

struct mainMenuSceneParams {
  /// This is the first main menu after start-up.
  bool fromLoading = false;
  /// Opens the hub's turn-based side.
  bool toGameList = false;
  /// With `toGameList`: goes on to the first turn-based game in which it is the player's move.
  bool fetchNext = false;
  /// The turn-based game just played.
  Json game_id_toCheck;
  /// Presses Play.
  bool toRealTimeGameList = false;
  /// Goes straight back to the party, or on to a new quick game.
  bool gotoLobby = false;
};

void gotoMainMenu(Config& config, const mainMenuSceneParams& params = {});
bool isCurrentScene(Config& config, std::string_view name);

}  // namespace quibbel
