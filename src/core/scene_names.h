// The names by which the scene manager knows the three scenes.
#pragma once

namespace quibbel {

inline constexpr const char* LOADING_SCENE = "LoadingScene";
inline constexpr const char* MAINMENU_SCENE = "MainmenuScene";
inline constexpr const char* GAME_SCENE = "GameScene";

}  // namespace quibbel
