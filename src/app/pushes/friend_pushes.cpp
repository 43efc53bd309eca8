/*
 * Requests, acceptances and partings change the friend lists first, and an open friends panel is
 * redrawn a moment later. A chat line is added to the profile whichever screen is open, and is
 * then either drawn in the open chat with that friend or, if the friend sent it, counted as
 * unread. Badge redraws for unread lines pass through one shared object that merges them.
 */
#include "app/pushes/friend_pushes.h"

#include <utility>

#include "core/config.h"
#include "data/profile_manager.h"
#include "screens/menu/entry.h"
#include "screens/social/chat/private_chat.h"
#include "screens/social/friends/friends_class.h"
#include "screens/social/friends/friendship.h"

namespace quibbel::pushes {
namespace {

constexpr double kRedrawDelay = 300;

void redrawPanelSoon(Config& config) {
  const auto panel = friendsClass::getInstance(config);
  if (!panel) return;
  // The lambda refers to the panel itself and not to the shared pointer, so a waiting redraw does
  // not keep a closed panel alive.
  panel->after(kRedrawDelay, [&panel = *panel] {
    panel.transition();
    panel.friends_list();
  });
}

/// Redraws the unread badges once for all the lines of a burst that one frame takes in: each
/// redraw lays out its texts anew, and only the last one would be seen.
class UnreadBadgeRedraw : public Component {
 public:
  explicit UnreadBadgeRedraw(Config& config) : Component(config) {}

  void soon() {
    // The first call sets the flag and schedules the redraw, and further calls return here until
    // it has run: five lines in one frame cost one redraw.
    if (std::exchange(pending_, true)) return;
    after(0, [this] {
      // Cleared before the redraw, so that a call to soon() made during it schedules another and
      // is not lost.
      pending_ = false;
      redrawUnreadBadges(config_);
    });
  }

 private:
  bool pending_ = false;
};

void countUnread(Config& config, const std::string& friendUid) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  profile.setChatCount(friendUid, profile.getChatCount(friendUid) + 1);
  profile.setChatCountForMain(true);
  // The config keeps the shared object; one made here for each line would start with pending_
  // false and merge nothing.
  config.ui.state<UnreadBadgeRedraw>().soon();
}

}  // namespace

void onChatLine(const PushContext& context, const Json& push) {
  Config& config = context.config;
  PrivateChatLine line = PrivateChatLine::fromJson(push);
  const std::string sender = push["uid"].asString();
  if (sender != context.ownId && line.friendUid != context.ownId) return;
  // Finds the other side of the chat in both directions: for a player A, a line from A to B and
  // one from B to A both give B. Lines between two other players have been dropped above.
  const std::string other = sender == context.ownId ? line.friendUid : sender;
  if (other.empty()) return;
  line.uidOfMsgToDisplay = other;

  if (const auto menu = entry::getInstance(config)) menu->recentChatFun(other);
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  profile.addChatLine(line);

  const auto chat = privateChat::getInstance(config);
  if (chat && chat->friendUid() == other) return chat->createMessage(line);
  // The server echoes the player's own lines back; only the friend's are news.
  if (sender != context.ownId) countUnread(config, other);
}

void onUnfriended(const PushContext& context, const Json& push) {
  const std::string uid = push["ufEvent"]["f_UID"].asString();
  if (uid.empty()) return;
  storeLostFriend(context.config, uid);
  redrawPanelSoon(context.config);
}

void onFriendRequest(const PushContext& context, const Json& push) {
  const FriendEntry requester = FriendEntry::fromJson(push["event"]);
  if (requester.uid.empty()) return;
  ProfileManager& profile = *context.config.class_.PROFILE_MANAGER;
  FriendLists lists = profile.getfriends();
  // A repeated request does not add a second pending entry, though the badge and the panel are
  // still refreshed.
  if (findFriend(lists.pending, requester.uid) == nullptr) lists.pending.push_back(requester);
  profile.setfriends(lists);
  redrawPanelSoon(context.config);
  profile.setFriendCount(true);
  redrawFriendsBadge(context.config);
}

void onFriendAccepted(const PushContext& context, const Json& push) {
  if (push["event"]) {
    const FriendEntry newFriend = FriendEntry::fromJson(push["event"]);
    // An entry without a uid is not stored, yet an open panel is redrawn all the same.
    if (!newFriend.uid.empty()) storeNewFriend(context.config, newFriend);
    redrawPanelSoon(context.config);
  }
}

}  // namespace quibbel::pushes
