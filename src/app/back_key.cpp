#include "app/back_key.h"

#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "screens/hub/game_list.h"
#include "screens/hub/lobby_class.h"
#include "screens/hub/neighbours.h"
#include "screens/menu/profile/profile_class.h"
#include "screens/popups/popupui_class.h"
#include "screens/rewards/achievement_class.h"
#include "screens/scenes.h"
#include "screens/social/public_chat/global_chat_class.h"

namespace quibbel {

BackKey::BackKey(Config& config) : Component(config) {
  listen(config.engine.input().keyEvent, &BackKey::handle);
}

void BackKey::handle(const KeyEvent& key) {
  if (key.name != "back" || key.phase != KeyPhase::up) return;
  if (isCurrentScene(config_, GAME_SCENE)) return;
  const std::string platform = config_.getPlatform();
  if (platform != "android" && platform != "WinPhone") return;
  // The public chat lies above every screen, so it is the layer that goes first.
  if (globalChatClass::getInstance(config_)) {
    globalChatClass::closeAndEnableMenu(config_);
  } else if (globals().destroyAchievement) {
    if (const auto screen = achievementClass::getInstance(config_)) screen->remove();
  } else if (globals().lobbyOpen) {
    if (const auto lobby = lobbyClass::getinstance(config_)) lobby->quit();
  } else if (globals().toGameList) {
    closePanels();
  } else if (globals().toMainMenu && !isMenuBare()) {
    closeHub();
  } else if (globals().canExitApp && !question_) {
    askToQuit();
  }
}

bool BackKey::isMenuBare() const {
  const auto list = gameList::getInstance(config_);
  return !(list && list->group().isVisible()) && !profileClass::getInstance(config_);
}

void BackKey::closePanels() {
  const auto list = gameList::getInstance(config_);
  if (list && hub::panelOf(config_, hub::Tab::friends)) list->destroyFriends();
  if (list && hub::panelOf(config_, hub::Tab::party)) list->destroyParty();
  hub::removePrivateChat(config_);
  if (list && hub::panelOf(config_, hub::Tab::shop)) list->destroyShop();
}

void BackKey::closeHub() {
  const auto list = gameList::getInstance(config_);
  if (list && !list->lumbroPopUpOpen) list->remove();
  profileClass::removeLive(config_);
  popupuiClass::destroyCurrent(config_);
}

void BackKey::askToQuit() {
  const auto popup = popupuiClass::currentOrNew(config_);
  question_ = popup->group();
  popup->QuitPopUP({.yesFun = bound([this] { config_.engine.device().exit(); })});
}

}  // namespace quibbel
