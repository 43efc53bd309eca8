#include "app/back_key.h"

#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "screens/popups/popupui_class.h"
#include "screens/scenes.h"

namespace quibbel {

BackKey::BackKey(Config& config) : Component(config) {
  listen(config.engine.input().keyEvent, &BackKey::handle);
}

void BackKey::handle(const KeyEvent& key) {
  if (key.name != "back" || key.phase != KeyPhase::up) return;
  if (config_.getPlatform() != "android" || isCurrentScene(config_, GAME_SCENE)) return;
  if (globals().destroyAchievement) {
    // TODO(shop): remove the achievements screen.
  } else if (globals().lobbyOpen) {
    // TODO(hub): have the lobby ask whether to leave.
  } else if (globals().toGameList) {
    closePanels();
  } else if (globals().toMainMenu) {
    closeHub();
  } else if (globals().canExitApp && !question_) {
    askToQuit();
  }
}

void BackKey::closePanels() {
  // TODO(hub): close the friends panel, the party panel, the private chat and the shop.
}

void BackKey::closeHub() {
  // TODO(hub): remove the hub, unless its promotion is open.
  // TODO(accounts): remove the profile screen.
  popupuiClass::destroyCurrent(config_);
}

void BackKey::askToQuit() {
  // Answering takes the whole pop-up away, so the question must not share that of a ban.
  auto popup = popupuiClass::currentOrNew(config_);
  if (popup->showsBan()) popup = popupuiClass::new_(config_);
  question_ = popup->group();
  popup->QuitPopUP({.yesFun = bound([this] { config_.engine.device().exit(); })});
}

}  // namespace quibbel
