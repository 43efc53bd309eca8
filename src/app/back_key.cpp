/*
 * Turns a released back key into closing whatever is open in the main-menu scene. handle() tries
 * its cases from the public chat down to the quit question and takes the first that applies,
 * judging by live instances and by flags in the shared globals. For the chat, the drawing order on
 * the stage decides what goes before it.
 */
#include "app/back_key.h"

#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "screens/hub/game_list.h"
#include "screens/hub/lobby_class.h"
#include "screens/hub/neighbours.h"
#include "screens/menu/account/login_class.h"
#include "screens/menu/profile/profile_class.h"
#include "screens/popups/popupui_class.h"
#include "screens/rewards/achievement_class.h"
#include "screens/scenes.h"
#include "screens/social/public_chat/global_chat_class.h"

namespace quibbel {
namespace {

/// The child of `root` that holds `object`, or nothing when `object` is not on it.
DisplayObject layerOf(const Group& root, DisplayObject object) {
  while (object && !(object.parent() == root)) object = object.parent();
  // Empty when the climb ran past the top without meeting `root`, which is also the result when
  // `root` itself is passed.
  return object;
}

/// Whether `upper` is drawn over `lower`, both being on the stage.
bool liesAbove(const Group& root, const DisplayObject& upper, const DisplayObject& lower) {
  const DisplayObject top = layerOf(root, upper);
  const DisplayObject bottom = layerOf(root, lower);
  // Two objects in the same layer count as not above each other, since only the layers directly
  // under `root` are compared.
  if (!top || !bottom || top == bottom) return false;
  // Children are listed from back to front, so the layer met first is the lower one. With menu,
  // chat, pop-up as children, asking whether the pop-up lies above the chat meets the chat first
  // and answers true.
  for (const DisplayObject& child : root.children()) {
    if (child == bottom) return true;
    if (child == top) return false;
  }
  return false;
}

}  // namespace

BackKey::BackKey(Config& config) : Component(config) {
  listen(config.engine.input().keyEvent, &BackKey::handle);
}

void BackKey::handle(const KeyEvent& key) {
  // A press reports more than one phase; acting on the release alone closes things once per press.
  if (key.name != "back" || key.phase != KeyPhase::up) return;
  if (isCurrentScene(config_, GAME_SCENE)) return;
  const std::string platform = config_.getPlatform();
  if (platform != "android" && platform != "WinPhone") return;
  // The public chat lies above every screen, so it goes first, after what has opened over it.
  if (const auto chat = globalChatClass::getInstance(config_)) {
    closeChat(*chat);
  } else if (globals().destroyAchievement) {
    // The flag alone picks the branch. If it is set but no instance is found, the press does
    // nothing and the later cases are not tried.
    if (const auto screen = achievementClass::getInstance(config_)) screen->remove();
  } else if (globals().lobbyOpen) {
    if (const auto lobby = lobbyClass::getinstance(config_)) lobby->quit();
  } else if (globals().toGameList) {
    closePanels();
  } else if (globals().toMainMenu && !isMenuBare()) {
    closeHub();
  } else if (globals().canExitApp && !question_) {
    // While the group of the last quit question still exists, another press does not stack a
    // second one on it.
    askToQuit();
  }
}

void BackKey::closeChat(globalChatClass& chat) {
  const Group root = config_.engine.stage().root();
  // Takes either kind of screen pointer. A missing screen or one with an empty group does not
  // count as above, so it cannot swallow the press.
  const auto above = [&](const auto& layer) {
    return layer && layer->group().numChildren() > 0 &&
           liesAbove(root, layer->group(), chat.group());
  };
  if (const auto account = loginClass::getInstance(config_); above(account)) {
    account->removeAll();
  } else if (const auto popup = popupuiClass::getInstance(config_); above(popup)) {
    // The account card is tested first, so when both lie over the chat this press closes the card
    // and the next one the pop-up.
    popupuiClass::destroyCurrent(config_);
  } else if (!chat.closePicker()) {
    // The condition itself closes the picker; the chat goes only when that call answers false.
    globalChatClass::closeAndEnableMenu(config_);
  }
}

bool BackKey::isMenuBare() const {
  const auto list = gameList::getInstance(config_);
  // A list that exists but is invisible counts as absent, while a live profile keeps the menu from
  // being bare even without a list.
  return !(list && list->group().isVisible()) && !profileClass::getInstance(config_);
}

void BackKey::closePanels() {
  const auto list = gameList::getInstance(config_);
  // The panels are checked independently, so one press can close several. Without a list only the
  // private chat is removed.
  if (list && hub::panelOf(config_, hub::Tab::friends)) list->destroyFriends();
  if (list && hub::panelOf(config_, hub::Tab::party)) list->destroyParty();
  hub::removePrivateChat(config_);
  if (list && hub::panelOf(config_, hub::Tab::shop)) list->destroyShop();
}

void BackKey::closeHub() {
  const auto list = gameList::getInstance(config_);
  // With lumbroPopUpOpen set the list stays, and the press closes just the profile and the current
  // pop-up.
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
