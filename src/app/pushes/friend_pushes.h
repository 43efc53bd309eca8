// The pushes about friends: chat lines, requests, acceptances and partings.
#pragma once

#include "app/pushes/push_router.h"

namespace quibbel::pushes {

void onChatLine(const PushContext& context, const Json& push);
void onUnfriended(const PushContext& context, const Json& push);
void onFriendRequest(const PushContext& context, const Json& push);
void onFriendAccepted(const PushContext& context, const Json& push);

}  // namespace quibbel::pushes
