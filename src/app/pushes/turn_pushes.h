// The push that keeps the stored turn-based games up to date.
#pragma once

#include "app/pushes/push_router.h"

namespace quibbel::pushes {

void onTurnGameUpdate(const PushContext& context, const Json& push);

}  // namespace quibbel::pushes
