/*
 * Entering the scene clears the last game's atlases and then opens either the entry panel or the
 * update notice. The scene's parameters travel through openPanel to that panel, which may lead
 * straight on to a game list or a pending turn. A game or score board that is still live ends only
 * in didShow(), once this scene is on show. canExitApp is true from create() until onClose().
 */
#include "app/mainmenu_scene.h"

#include "app/reloader.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "net/networker.h"
#include "screens/backdrop.h"
#include "screens/game/game_class.h"
#include "screens/hub/game_list.h"
#include "screens/hub/lobby_class.h"
#include "screens/menu/entry.h"
#include "screens/results/inter_score_board.h"
#include "screens/social/party/party_class.h"
#include "screens/social/public_chat/global_chat_class.h"
#include "screens/turns/match.h"
#include "ui/spinner_class.h"

namespace quibbel {

MainmenuScene::MainmenuScene(Config& config) : Scene(config.engine.runtime()), config_(config) {}

void MainmenuScene::create() {
  const auto given = params<mainMenuSceneParams>();
  config_.hideSoftKeysGlobalFunc();
  config_.globals.canExitApp = true;
  globalChatClass::destroyCurrent(config_);
  config_.engine.scenes().removeHidden();
  // The cover hangs on the stage's root and not in this view, so it does not go with the view:
  // onClose() removes it, and the panel receives it as removeBackGround.
  if (given.gotoLobby) {
    cover_ = newBackdrop(config_, config_.engine.stage().root());
    spinnerClass::new_(config_);
  }
  for (const auto* atlas : {"reportplayer", "scoreboard", "gameScreen", "endGamePopups"}) {
    config_.libs.TEXTURE_MANAGER->destroyTexture(atlas);
  }
  if (mustUpdate()) {
    config_.class_.NETWORKER->showAppUpdateAvailable({.criticalUp = true});
  } else {
    openPanel(given);
  }
  // Runs in both cases, so pushes are routed even while the update notice stands in place of the
  // panel.
  config_.ui.state<Reloader>().installPushRouter();
  partyClass::new_(config_);
}

void MainmenuScene::didShow() {
  // The game is ended before its scene is removed, because a real-time game is built inside that
  // scene's view.
  if (const auto game = gameClass::getInstance(config_)) game->GameOver();
  if (const auto board = inter_scoreBoard::getInstance(config_)) board->removeSelf();
  config_.engine.scenes().removeScene(GAME_SCENE);
}

void MainmenuScene::willHide() { config_.engine.scenes().removeScene(MAINMENU_SCENE); }

void MainmenuScene::onClose() {
  cover_.remove();
  if (const auto hub = gameList::getInstance(config_)) hub->remove();
  for (const auto* atlas : {"friends", "party", "profile", "shop"}) {
    config_.libs.TEXTURE_MANAGER->destroyTexture(atlas);
  }
  config_.globals.canExitApp = false;
}

// Both parts must hold. With an app code of 40, the flag and a key code of 41 block the menu,
// while a key code of 40 lets the player in although the flag is set.
bool MainmenuScene::mustUpdate() const {
  const AppGlobals& globals = config_.globals;
  return globals.mandateUpdate && globals.keyVerCode > globals.APP_VERSION_CODE;
}

void MainmenuScene::openPanel(const mainMenuSceneParams& params) {
  lobbyClass::destroyLive(config_);
  // Asked before new_, since afterwards the lookup could return the new panel and destroy that.
  if (const auto earlier = entry::getInstance(config_)) earlier->destroy();
  const auto panel = entry::new_(config_, view());
  panel->create({.fromLoading = params.fromLoading,
                 .gotoLobby = params.gotoLobby,
                 .toGameList = params.toGameList,
                 .removeBackGround = cover_,
                 .isHeInParty = config_.class_.PROFILE_MANAGER->get_amI_inParty()});
  if (params.toRealTimeGameList) panel->playBtnFunc();
  // fetchNext counts only together with toGameList. If both list flags are set, playBtnFunc runs
  // twice and the turn-based call comes last.
  if (!params.toGameList) return;
  panel->playBtnFunc({.takeToTurnBased = true, .game_id_toCheck = params.game_id_toCheck});
  if (params.fetchNext) turns::playPendingMove(config_, params.game_id_toCheck);
}

}  // namespace quibbel
