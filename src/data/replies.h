// What all replies of the game server have in common.
#pragma once

#include <string>

#include "engine/base/json.h"
#include "net/listener_set.h"

namespace quibbel {

/// Whether the server failed or refused: the reply has `error`, `err`, `sKMissMatch` or the
/// `code` 500.
bool isErrorReply(const Json& reply);
/// Whether the reply is the bare "NC" of a route that the player cannot pay for.
bool isNotEnoughReply(const Json& reply);

/// Whether a flag is raised. The server writes a lowered one as false, as 0 or not at all.
bool isRaised(const Json& flag);
/// An empty text stands for "none" in the client, and for an absent key in a record.
Json textOrNull(const std::string& text);

}  // namespace quibbel
