// The positional arrays in which voice signalling travels over the game server.
#pragma once

#include "engine/base/json.h"

namespace quibbel::voiceSignal {

/// The array for a message of the plug-in.
Json encode(const Json& message);
/// The record of a signal, or of a response, which has `params`. Null for a malformed array.
Json decode(const Json& array);

}  // namespace quibbel::voiceSignal
