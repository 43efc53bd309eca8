// The pushes that open the lobby, drive it and end it.
#pragma once

#include "app/pushes/push_router.h"

namespace quibbel::pushes {

void takeToLobby(const PushContext& context, const Json& push);
void preGameStart(const PushContext& context, const Json& push);
void countdown(const PushContext& context, const Json& push);
void notEnoughPartyPlayers(const PushContext& context, const Json& push);

}  // namespace quibbel::pushes
