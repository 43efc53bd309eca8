// What the connection tells the rest of the client, and the set of functions that hears it.
#pragma once

#include <functional>
#include <map>

#include "engine/base/json.h"

namespace quibbel {

using ReplyCallback = std::function<void(const Json& reply)>;

enum class ConnectionEvent {
  // These four carry the body of a push.
  ON_MESSAGE,
  ON_ACTOR_JOIN,
  ON_ACTORS_JOIN,
  ON_ACTOR_LEAVE,
  /// Carries the reply to the entry request, which may be a refusal.
  ON_JOIN_LOBBY,
  /// No connection could be made.
  ON_ERROR,
  /// A connection that had opened has ended.
  ON_DISCONNECT,
  // Reserved: nothing raises these.
  ON_JOIN_ROOM,
  ON_JOIN_LOBBY_FAIL,
  ON_JOIN_ROOM_FAIL,
};

using ListenerSet = std::map<ConnectionEvent, std::function<void(const Json& data)>>;

}  // namespace quibbel
