/*
 * Looks up the live screens around the hub through their own classes, so that callers need not
 * include those.
 */
#include "screens/hub/neighbours.h"

#include "screens/menu/profile/profile_class.h"
#include "screens/shop/shop_class_v2.h"
#include "screens/social/chat/private_chat.h"
#include "screens/social/friends/friends_class.h"
#include "screens/social/party/party_ui_class.h"

namespace quibbel::hub {

// Friends is the fallback: a tab added to the enum would get the friends panel until it has a line
// here.
std::shared_ptr<SlidingPanel> panelOf(Config& config, Tab tab) {
  if (tab == Tab::party) return partyUiClass::getInstance(config);
  if (tab == Tab::shop) return shopClass_v2::getInstance(config);
  return friendsClass::getInstance(config);
}

void removePrivateChat(Config& config) {
  if (const auto chat = privateChat::getInstance(config)) chat->remove();
}

void removeProfileScreen(Config& config) { profileClass::removeLive(config); }

}  // namespace quibbel::hub
