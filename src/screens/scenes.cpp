/*
 * Switches the engine between its named scenes, handing each its parameters, and answers which
 * scene is current.
 */
#include "screens/scenes.h"

#include "core/config.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "screens/game_scene_params.h"

namespace quibbel {
namespace {

constexpr double kGameFadeTime = 100;

}  // namespace

void gotoMainMenu(Config& config, const mainMenuSceneParams& params) {
  config.engine.scenes().gotoScene(MAINMENU_SCENE, {.params = params});
}

void gotoGameScene(Config& config, const gameSceneParams& params) {
  SceneManager& scenes = config.engine.scenes();
  // GAME_SCENE is removed as well, although it is the target, so that a second game in a row does
  // not go back to the scene left by the first.
  scenes.removeScene(LOADING_SCENE);
  scenes.removeScene(GAME_SCENE);
  scenes.removeScene(MAINMENU_SCENE);
  scenes.gotoScene(GAME_SCENE, {.params = params, .fade = kGameFadeTime});
}

bool isCurrentScene(Config& config, std::string_view name) {
  return config.engine.scenes().currentName() == name;
}

}  // namespace quibbel
