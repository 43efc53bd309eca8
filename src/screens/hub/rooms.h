// The way into a real-time room: asking the server for a seat, and opening the lobby with its
// answer.
#pragma once

#include "engine/base/callback.h"

namespace quibbel {

class Config;
class Json;
struct JoinRoomParams;

/// The work behind the networker's `callJoinRoomFunction`.
void joinRandomRoom(Config& config, const JoinRoomParams& params, const Callback& callback);

/// Opens the lobby, or refills the open one, with the `users` of a join reply or of a push. Without
/// the main menu there is nowhere to wait, and the seat is given up.
void openRoom(Config& config, const Json& roomDetails);

}  // namespace quibbel
