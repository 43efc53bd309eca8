// What one player can do about another: ask, accept, decline, unfriend, block, unblock, write and
// invite. Each operation sends its request and keeps the stored lists in step with the reply.
#pragma once

#include <string>

#include "net/listener_set.h"
#include "ui/spinner_class.h"

namespace quibbel {

struct FriendEntry;

/// How a screen waits for one of the operations. Neither callback runs once the screen has closed,
/// but the lists are stored all the same.
struct FriendshipWait {
  /// The server has agreed, and the lists are stored.
  Callback onDone;
  /// It has not, or has not answered.
  Callback onFailure;
  spinnerParams indicator;
};

void acceptFriendRequest(Component& screen, const std::string& uid, const FriendshipWait& wait);
void declineFriendRequest(Component& screen, const std::string& uid, const FriendshipWait& wait);
void unfriendPlayer(Component& screen, const std::string& uid, const FriendshipWait& wait);
void blockPlayer(Component& screen, const std::string& uid, const FriendshipWait& wait);
void unblockPlayer(Component& screen, const std::string& uid, const FriendshipWait& wait);

/// What every message to another player holds, for `msgDifferentiator`.
Json userMessage(Config& config, std::string_view msgType, const std::string& msg,
                 const std::string& friendUid);
void sendFriendRequest(Config& config, const std::string& uid, ReplyCallback callback = {});
void sendChatLine(Config& config, const std::string& uid, const std::string& text);
/// Has the party service invite the friend, and says so in their chat. False without the service.
bool inviteToParty(Config& config, const std::string& uid);

/// Adds the player to the friends, unless they stand there, and drops their request.
void storeNewFriend(Config& config, const FriendEntry& entry);
void storeLostFriend(Config& config, const std::string& uid);
/// Takes a friend's unread lines off their row and off the hub's badge.
void markChatRead(Config& config, const std::string& uid);
/// Redraws the badge on the hub's FRIENDS tab, if there is a hub.
void redrawFriendsBadge(Config& config);
/// The same, and the badges on the rows of an open friends panel.
void redrawUnreadBadges(Config& config);

}  // namespace quibbel
