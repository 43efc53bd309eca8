// The countdown pushes, as far as they concern the between-rounds board.
#pragma once

#include "app/pushes/push_router.h"

namespace quibbel {

/// Serves the countdown to a round and the one to the game's end.
void onBoardCountdown(const PushContext& context, const Json& push);

}  // namespace quibbel
