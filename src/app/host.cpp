/*
 * Requests from the networking and data layers arrive here and go on to the screen, scene or
 * profile function that can meet them, mostly in one line. Two of them leave something on show:
 * the update pop-up is remembered weakly so that a later call can close it, and a busy veil is
 * held by the callback that removes it. A request about the game list or the update pop-up does
 * nothing once that object is gone.
 */
#include "app/host.h"

#include "app/loading_scene.h"
#include "app/pushes/push_router.h"
#include "app/reloader.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "screens/hub/game_list.h"
#include "screens/hub/rooms.h"
#include "screens/popups/popupui_class.h"
#include "screens/scenes.h"
#include "screens/social/friends/friendship.h"
#include "screens/social/public_chat/global_chat_class.h"
#include "screens/turns/match.h"
#include "ui/busy_veil.h"
#include "ui/texture_manager.h"

namespace quibbel {

std::string Host::getUserID() { return profile().getUserID(); }

std::string Host::getSecretKey() { return profile().getsecretKey(); }

ListenerSet Host::gameCallbacks(const GameCallBackParams& params) {
  return pushRouter(config_, params.isInParty);
}

void Host::reload(Callback callback) { config_.ui.state<Reloader>().reload(std::move(callback)); }

void Host::callJoinRoomFunction(const JoinRoomParams& params, Callback callback) {
  joinRandomRoom(config_, params, callback);
}

void Host::callFindPlayer(const FindPlayerParams& params) { turns::findPlayer(config_, params); }

void Host::removeBusyIndicators() { spinnerClass::removeAllInstance(config_); }

void Host::showUpdateNotice(UpdateNotice notice) {
  const auto popup = popupuiClass::new_(config_);
  // Kept before the pop-up is forgotten below, because from then on this weak pointer is the
  // host's only way back to it.
  updateNotice_ = popup;
  popup->okpopup({.headLinetext = "",
                  .text = notice.text,
                  .FontSize_head = 70,
                  .FontSize_text = 60,
                  .okFun = std::move(notice.okFun),
                  .closes = false,
                  .msgg = "update",
                  .typeId = std::move(notice.typeId)});
  // The main menu closes the current pop-up as it opens, and this one is still to be answered.
  config_.ui.forget<popupuiClass>();
}

void Host::closeUpdateNotice() {
  if (const auto popup = updateNotice_.lock()) popup->close();
}

bool Host::isInLoadingScene() const { return isCurrentScene(config_, LOADING_SCENE); }

// The qualified name is needed: inside the class the plain name finds this member, which takes no
// argument, so the call would not compile.
void Host::restartAtLoadingScene() { quibbel::restartAtLoadingScene(config_); }

void Host::closePublicChat() { globalChatClass::destroyCurrent(config_); }

void Host::redrawUnreadBadges() { quibbel::redrawUnreadBadges(config_); }

void Host::rebuildTurnList() {
  if (const auto hub = gameList::getInstance(config_)) hub->createScrollViewForTurns();
}

// The callback owns its own copy of the veil's handle and does not refer to the host, so the
// caller can keep it and run it when the wait is over.
Callback Host::showNotice(std::string_view text) {
  const Group notice = newBusyVeil(config_, {.text = std::string(text)});
  return [notice] { notice.remove(); };
}

void Host::showMessage(std::string_view text) {
  // What has failed may itself stand in a pop-up, which stays usable beneath the box.
  popupuiClass::new_(config_)->okpopup({.text = std::string(text)});
}

DisplayObject Host::newAtlasImage(const Group& parent, std::string_view atlas,
                                  std::string_view frame) {
  return textures().getTexture(atlas).newImageRect(parent, frame);
}

}  // namespace quibbel
