// The pushes of a game, as far as they concern the between-rounds board and the turbo overlay.
#pragma once

#include "app/pushes/push_router.h"

namespace quibbel::pushes {

/// Serves the countdown to a round and the one to the game's end.
void onBoardCountdown(const PushContext& context, const Json& push);

// These find an overlay only in a turbo game.
void onTurboCountdown(const PushContext& context, const Json& push);
void onTurboWordSelect(const PushContext& context, const Json& push);
void onTurboReveal(const PushContext& context, const Json& push);
void onTurboTurnEnd(const PushContext& context, const Json& push);

}  // namespace quibbel::pushes
