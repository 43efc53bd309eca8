#include "app/game_scene.h"

#include "app/reloader.h"
#include "core/config.h"
#include "engine/engine.h"
#include "screens/backdrop.h"
#include "screens/hub/game_list.h"
#include "screens/turns/turn_start.h"
#include "ui/spinner_class.h"
#include "ui/texture_manager.h"

namespace quibbel {
namespace {

constexpr double kCoverTime = 1000;

}  // namespace

GameScene::GameScene(Config& config) : Scene(config.engine.runtime()), config_(config) {}

void GameScene::create() {
  const auto given = params<gameSceneParams>();
  config_.hideSoftKeysGlobalFunc();
  config_.engine.scenes().removeHidden();
  for (const auto* atlas : {"gameScreen", "swapWord"})
    config_.libs.TEXTURE_MANAGER->getTexture(atlas);
  // The lobby's cover goes before a real-time game screen is built, and this shows in its place.
  newBackdrop(config_, view());
  // The cover lies above the scenes, so it must go even if this scene has gone first.
  runtime_.after(kCoverTime, [cover = given.backGround, spinner = given.spinnerObj] {
    cover.remove();
    if (spinner) spinner->removeSelf();
  });
  config_.ui.state<Reloader>().installPushRouter(given.isInParty);
  // The game screen ends with this scene's view.
  if (given.isItTurnBasedMode) turns::startTurn(config_, view(), given);
}

void GameScene::didShow() {
  if (const auto hub = gameList::getInstance(config_)) hub->remove();
}

}  // namespace quibbel
