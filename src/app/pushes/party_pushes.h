// The router's handlers for parties and the public chat.
#pragma once

#include "app/pushes/push_router.h"

namespace quibbel::pushes {

void onPartyMessage(const PushContext& context, const Json& push);
void onPartyInvite(const PushContext& context, const Json& push);
void onPublicPost(const PushContext& context, const Json& push);
/// The half of an accepted friendship in which another player answers the player's public post.
void onPartyPostAnswered(const PushContext& context, const Json& push);
void onMemberLeft(const PushContext& context, const Json& push);

}  // namespace quibbel::pushes
