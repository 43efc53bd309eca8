// The Chinese flow asks at start-up where the game server is.
#pragma once

#include "engine/base/callback.h"

namespace quibbel {

class Config;

/// Replaces `HOST` and `PORT` when the server-address file names both. `onDone` always runs, and at
/// once in an edition that does not look the address up.
void lookUpServerAddress(Config& config, Callback onDone);

}  // namespace quibbel
