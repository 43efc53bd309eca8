#include "screens/social/public_chat/party_answer.h"

#include "core/firebase.h"
#include "core/translations.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "screens/social/friends/friendship.h"
#include "screens/social/party/invitation.h"
#include "screens/social/party/party_class.h"
#include "screens/social/public_chat/public_post.h"
#include "ui/guarded_wait.h"
#include "ui/notice.h"

namespace quibbel::public_chat {
namespace {

void takeReply(Config& config, const globalChatMessage& post, const Json& reply) {
  if (!reply["uid"]) return;
  const Callback showOutcome = [&config, reply] {
    showGreenPopupWithText(config, {.text = partyObstacle(reply, partyClass::isInParty(config))});
  };
  const FriendLists lists = config.class_.PROFILE_MANAGER->getfriends();
  if (findFriend(lists.friends, post.uid) != nullptr) return showOutcome();
  storeNewFriend(config, FriendEntry::fromJson(reply));
  const std::string text =
      config.class_.TRANSLATIONS->find("You are now friends with ") + post.name;
  showGreenPopupWithText(config, {.text = text, .dontTransalte = true}, showOutcome);
}

}  // namespace

void answerPartyPost(Screen& chat, const globalChatMessage& post) {
  Config& config = chat.config();
  const bool inviteMe = post.msgId == globalChatMessage::kInviteMe;
  config.class_.FIREBASE_ANALYTICS->buttonPress(
      "g_msg_Btn", Json::object({{"type", inviteMe ? "inviteMe" : "joinParty"}}));
  Json request =
      Json::object({{"f_UID", post.uid}, {"uid", config.class_.PROFILE_MANAGER->getUserID()}});
  if (inviteMe) request.set("inviteMe", true);
  config.ui.state<party::DirectJoinRequest>().make(post.uid);
  // The friendship holds, and is announced, even if the chat has closed meanwhile.
  config.class_.DATABASE_HANDLER->acceptAndJoinParty(
      std::move(request),
      waitFor(chat,
              {.store = [&config, post](const Json& reply) { takeReply(config, post, reply); },
               .indicator = {.group = chat.group()}}));
}

std::string partyObstacle(const Json& reply, bool isInParty) {
  const Json& outcome = reply["joinParty"];
  if (outcome == "noOn") return "User is not online";
  if (outcome == "inGa") return "User is in other party";
  if (outcome != "join") return "";
  if (reply["rid"] == "full") return "Party is already full";
  if (reply["rid"] != "inOtherParty") return "";
  return isInParty ? "You are already in a party" : "User is in other party";
}

}  // namespace quibbel::public_chat
