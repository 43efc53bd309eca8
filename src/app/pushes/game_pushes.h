// The pushes of a running real-time game. Each is dropped while its screen is not open.
#pragma once

#include "app/pushes/push_router.h"

namespace quibbel::pushes {

void onGameStart(const PushContext& context, const Json& push);
void onWordSelect(const PushContext& context, const Json& push);
void onChoiceCountdown(const PushContext& context, const Json& push);
void onTurnStart(const PushContext& context, const Json& push);
void onGameTimer(const PushContext& context, const Json& push);
void onDraw(const PushContext& context, const Json& push);
void onGuess(const PushContext& context, const Json& push);
void onReveal(const PushContext& context, const Json& push);
void onTurnEnd(const PushContext& context, const Json& push);

}  // namespace quibbel::pushes
