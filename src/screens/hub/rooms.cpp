#include "screens/hub/rooms.h"

#include "data/profile_manager.h"
#include "data/replies.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/hub/game_list.h"
#include "screens/hub/lobby_class.h"
#include "screens/menu/entry.h"
#include "screens/popups/popupui_class.h"

namespace quibbel {

void joinRandomRoom(Config& config, const JoinRoomParams& params, const Callback& callback) {
  const Json options =
      Json::object({{"username", textOrNull(config.class_.PROFILE_MANAGER->getUserName())},
                    {"turboMode", params.turboMode},
                    {"turnBasedGame", params.turnBasedGame}});
  const auto onReply = [&config, callback,
                        waiting = lobbyClass::getinstance(config)](const Json& reply) {
    // Whoever has left meanwhile has told the server so, and the seat in the reply is gone.
    if (!waiting || !waiting->wasLeft()) openRoom(config, reply);
    callIfSet(callback);
  };
  config.class_.NETWORKER->joinRandomRoom(options, onReply, callback);
}

void openRoom(Config& config, const Json& roomDetails) {
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  const auto panel = entry::getInstance(config);
  if (!panel) {
    return config.class_.NETWORKER->request(routes::leaveRoom,
                                            Json::object({{"uid", profile.getUserID()}}));
  }
  if (const auto hub = gameList::getInstance(config)) hub->onRoomOpened();
  if (!roomDetails["users"]) {
    lobbyClass::destroyLive(config);
    return showMessage(config, "Could not join a game. Please try again.");
  }
  popupuiClass::destroyCurrent(config);
  const auto lobby = lobbyClass::new_(
      config, {.group = panel->group(), .turboMode = roomDetails["turboMode"].isTrue()});
  lobby->create();
  lobby->createPlayers(seatsOf(roomDetails["users"], profile));
}

}  // namespace quibbel
