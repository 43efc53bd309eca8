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
namespace {

constexpr double kJoinPatience = 10'000;
constexpr const char* kJoinFailed = "Could not join a game. Please try again.";

/// A lobby that waits for a room gets one or a message. A join that went out on a connection
/// that is down, or on one that broke before anyone noticed, is never answered, and a reconnection
/// puts an open lobby into a room; where none has done so in time, one starts, and the wait goes on
/// until it is through. Otherwise the lobby is left as by its Leave, so that the server, which may
/// have seated the player all the same, lets the seat go, and a reply that still comes is ignored.
void watchJoin(Config& config, lobbyClass& lobby, const std::shared_ptr<bool>& answered,
               bool reconnecting = false) {
  lobby.after(kJoinPatience, [&config, &lobby, answered, reconnecting] {
    if (*answered || lobby.wasLeft()) return;
    // A reconnection keeps trying under its busy indicator until it is through, and then leaves
    // the lobby for a new room; started over, a slow attempt would never get there.
    if (reconnecting) return watchJoin(config, lobby, answered, true);
    Networker& networker = *config.class_.NETWORKER;
    // Where no reconnection may start, nothing else would end the wait.
    if (!networker.isConnected() && config.class_.PROFILE_MANAGER->mayReconnect()) {
      networker.reload();
      return watchJoin(config, lobby, answered, true);
    }
    Config& app = config;
    lobby.leave();
    showMessage(app, kJoinFailed);
  });
}

}  // namespace

void joinRandomRoom(Config& config, const JoinRoomParams& params, const Callback& callback) {
  const Json options =
      Json::object({{"username", textOrNull(config.class_.PROFILE_MANAGER->getUserName())},
                    {"turboMode", params.turboMode},
                    {"turnBasedGame", params.turnBasedGame}});
  const auto waiting = lobbyClass::getinstance(config);
  const auto answered = std::make_shared<bool>(false);
  const auto onReply = [&config, callback, waiting, answered](const Json& reply) {
    *answered = true;
    // Whoever has left meanwhile has told the server so, and the seat in the reply is gone.
    if (!waiting || !waiting->wasLeft()) openRoom(config, reply);
    callIfSet(callback);
  };
  if (waiting) watchJoin(config, *waiting, answered);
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
    return showMessage(config, kJoinFailed);
  }
  popupuiClass::destroyCurrent(config);
  const auto lobby = lobbyClass::new_(
      config, {.group = panel->group(), .turboMode = roomDetails["turboMode"].isTrue()});
  lobby->create();
  lobby->createPlayers(seatsOf(roomDetails["users"], profile));
}

}  // namespace quibbel
