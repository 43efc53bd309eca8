/*
 * Carries out what one player does about another, and keeps the profile's friends, pending and
 * blocked lists in step. Accept, decline, unfriend, block and unblock go through `perform`, which
 * sends the uid to a route and, when the reply names the player, runs the matching store function.
 * Messages, friend requests and invitations go to `msgDifferentiator` instead and leave those
 * lists as they are. Store functions write the profile first and redraw badges or the open friends
 * panel afterwards, because these show what is stored.
 */
#include "screens/social/friends/friendship.h"

#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "net/push_codes.h"
#include "net/routes.h"
#include "screens/hub/game_list.h"
#include "screens/social/friends/friends_class.h"
#include "screens/social/party/party_class.h"
#include "ui/guarded_wait.h"

namespace quibbel {
namespace {

/// A request about one player.
struct Operation {
  routes::Route route;
  /// The member by which a successful reply names that player.
  const char* idKey;
  void (*store)(Config&, const Json& reply);
};

// Judges success by the presence of `idKey` in the reply: a reply without it runs `onFailure` and
// stores nothing. The lambdas hold copies of `operation` and `wait`, because the reply comes after
// this function has returned and the callers pass temporaries.
void perform(const Operation& operation, Component& screen, const std::string& uid,
             const FriendshipWait& wait) {
  Config& config = screen.config();
  const auto onReply = [operation, wait](const Json& reply) {
    callIfSet(reply[operation.idKey] ? wait.onDone : wait.onFailure);
  };
  // Kept apart from `onReply` because the lists must follow the server even when the screen that
  // asked has closed. It therefore captures the config and not the screen.
  const auto store = [operation, &config](const Json& reply) {
    if (reply[operation.idKey]) operation.store(config, reply);
  };
  config.class_.NETWORKER->request(operation.route, Json::object({{"f_UID", uid}}),
                                   waitFor(screen, {.onReply = onReply,
                                                    .onFailure = wait.onFailure,
                                                    .store = store,
                                                    .indicator = wait.indicator}));
}

// Edits a copy and writes it back whole, so nothing changes in the profile until `edit` returns.
// Calls must follow one another and not be nested: the outer write would undo what an inner one
// had stored.
void editLists(Config& config, const std::function<void(FriendLists&)>& edit) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  FriendLists lists = profile.getfriends();
  edit(lists);
  profile.setfriends(lists);
}

/// A message that stands in the private chat, which also names its sender.
Json chatMessage(Config& config, push::Code msgType, const std::string& msg,
                 const std::string& friendUid) {
  return userMessage(config, msgType, msg, friendUid)
      .set("uid", config.class_.PROFILE_MANAGER->getUserID());
}

void showAnsweredRequest(Config& config) {
  redrawFriendsBadge(config);
  // The default parameters carry no search text, so the panel is asked for its plain list.
  if (const auto panel = friendsClass::getInstance(config)) panel->friends_list();
}

void storeAccepted(Config& config, const Json& reply) {
  const FriendEntry entry = FriendEntry::fromJson(reply);
  dbDealer& database = *config.class_.DATABASE_HANDLER;
  database.msgDifferentiator(userMessage(config, push::ACPT_FRND, "AcceptRequest", entry.uid));
  database.msgDifferentiator(
      chatMessage(config, push::SYSTEM_MESSAGE, "Friend Request Accept", entry.uid)
          .set("reqAccept", true));
  // Moves the player from the requests to the friends before the panel is redrawn, or the answered
  // request would show once more.
  storeNewFriend(config, entry);
  showAnsweredRequest(config);
}

void dropRequest(Config& config, const std::string& uid) {
  editLists(config, [&](FriendLists& lists) { eraseFriend(lists.pending, uid); });
  showAnsweredRequest(config);
}

void storeDeclined(Config& config, const Json& reply) {
  dropRequest(config, reply["f_UID"].asString());
}

void storeUnfriended(Config& config, const Json& reply) {
  storeLostFriend(config, reply["f_UID"].asString());
}

void storeBlocked(Config& config, const Json& reply) {
  const FriendEntry entry = FriendEntry::fromJson(reply);
  // Runs as a complete edit of its own before the next one reads the lists, so that the second
  // write keeps the removal.
  storeLostFriend(config, entry.uid);
  editLists(config, [&](FriendLists& lists) {
    if (findFriend(lists.blocked, entry.uid) == nullptr) lists.blocked.push_back(entry);
  });
}

void storeUnblocked(Config& config, const Json& reply) {
  editLists(config,
            [&](FriendLists& lists) { eraseFriend(lists.blocked, reply["f_UID"].asString()); });
}

}  // namespace

void acceptFriendRequest(Component& screen, const std::string& uid, const FriendshipWait& wait) {
  Config& config = screen.config();
  const FriendLists lists = config.class_.PROFILE_MANAGER->getfriends();
  // Someone who is a friend already needs no request to the server. Only the leftover entry in
  // `pending` goes, and `onDone` runs at once, before this function returns.
  if (findFriend(lists.friends, uid) != nullptr) {
    dropRequest(config, uid);
    return callIfSet(wait.onDone);
  }
  perform({routes::checkFriendListAndAccept, "uid", storeAccepted}, screen, uid, wait);
}

void declineFriendRequest(Component& screen, const std::string& uid, const FriendshipWait& wait) {
  perform({routes::removeFriendReq, "f_UID", storeDeclined}, screen, uid, wait);
}

void unfriendPlayer(Component& screen, const std::string& uid, const FriendshipWait& wait) {
  perform({routes::unFriend, "f_UID", storeUnfriended}, screen, uid, wait);
}

void blockPlayer(Component& screen, const std::string& uid, const FriendshipWait& wait) {
  perform({routes::blockFriend, "uid", storeBlocked}, screen, uid, wait);
}

void unblockPlayer(Component& screen, const std::string& uid, const FriendshipWait& wait) {
  perform({routes::removeBlockFriend, "f_UID", storeUnblocked}, screen, uid, wait);
}

Json userMessage(Config& config, std::string_view msgType, const std::string& msg,
                 const std::string& friendUid) {
  return Json::object({{"msgType", msgType},
                       {"msg", msg},
                       {"friendUid", friendUid},
                       {"fromUserName", config.class_.PROFILE_MANAGER->getUserName()}});
}

void sendFriendRequest(Config& config, const std::string& uid, ReplyCallback callback) {
  config.class_.DATABASE_HANDLER->msgDifferentiator(
      userMessage(config, push::FRND_RQST, "Request", uid), std::move(callback));
}

void sendChatLine(Config& config, const std::string& uid, const std::string& text) {
  config.class_.DATABASE_HANDLER->msgDifferentiator(chatMessage(config, push::MESSAGE, text, uid));
}

bool inviteToParty(Config& config, const std::string& uid) {
  const auto party = partyClass::getInstance(config);
  // Leaves before anything is sent, so the chat never announces an invitation that was not made.
  if (!party) return false;
  party->sendPartyInvite(uid);
  config.class_.DATABASE_HANDLER->msgDifferentiator(
      chatMessage(config, push::SYSTEM_MESSAGE, "gameInvite", uid).set("gameInvite", true));
  return true;
}

void storeNewFriend(Config& config, const FriendEntry& entry) {
  // Both changes go into one write, so the stored lists never show the player as friend and
  // request at once. A repeated call adds no second entry and leaves the first as it stands.
  editLists(config, [&](FriendLists& lists) {
    if (findFriend(lists.friends, entry.uid) == nullptr) lists.friends.push_back(entry);
    eraseFriend(lists.pending, entry.uid);
  });
  redrawFriendsBadge(config);
}

void storeLostFriend(Config& config, const std::string& uid) {
  editLists(config, [&](FriendLists& lists) { eraseFriend(lists.friends, uid); });
  // Their chat cannot be opened any more, so its unread lines would stay on the badge for good.
  markChatRead(config, uid);
}

void markChatRead(Config& config, const std::string& uid) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  ChatCount unread = profile.getChatCount();
  const auto count = unread.find(uid);
  if (count == unread.end()) return;
  // Zeroes the friend's count in the local copy and hands the old value on for the hub's total.
  // With 3 unread lines, 3 goes to `setChatCountForMain` and 0 stays in the map, so a second call
  // hands on 0 and takes nothing off twice.
  profile.setChatCountForMain(false, std::exchange(count->second, 0));
  profile.setChatCount(unread);
  redrawUnreadBadges(config);
}

void redrawFriendsBadge(Config& config) {
  if (const auto hub = gameList::getInstance(config)) hub->friendsCount();
}

void redrawUnreadBadges(Config& config) {
  if (const auto panel = friendsClass::getInstance(config)) panel->chatCountFunc();
  redrawFriendsBadge(config);
}

}  // namespace quibbel
