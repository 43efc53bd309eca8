// Who sits in a lobby, as the server tells it, and who stands where on its leaderboard.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/records.h"

namespace quibbel {

class ProfileManager;

inline constexpr std::size_t kLobbySeats = 6;

struct lobbyPlayerDetails {
  /// Reads a record with `uid` and `details`: a join push, or one of a room's `users`.
  static lobbyPlayerDetails fromJson(const Json& record, const ProfileManager& profile);
  static lobbyPlayerDetails mine(const ProfileManager& profile);

  std::string uid;
  /// Empty when the server gave none.
  std::string name;
  bool friends = false;
  int trophies = 0;
  int level = 1;
  /// The avatar to draw: the server's `newCurrentAvatar` when it sent one.
  std::string currentAvatar;
  std::string picture;
  bool isSubscribed = false;
};

/// The seats of a room's `users`, which is a list or a map by position, packed in their order.
std::vector<lobbyPlayerDetails> seatsOf(const Json& users, const ProfileManager& profile);

/// The player and the player's friends, the most trophies first.
std::vector<FriendEntry> friendsRanking(const ProfileManager& profile);

}  // namespace quibbel
