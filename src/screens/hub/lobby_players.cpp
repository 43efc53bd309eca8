/*
 * Turns the server's records and the player's own profile into the entries that the lobby and its
 * leaderboard draw. seatsOf reads a whole room and passes each record to fromJson, which also
 * serves a single join push. friendsRanking takes the player's own data from mine and sorts it in
 * among the friends.
 */
#include "screens/hub/lobby_players.h"

#include <algorithm>
#include <functional>

#include "data/profile_manager.h"

namespace quibbel {
namespace {

/// Positions may be counted from 0 or from 1.
constexpr std::size_t kLastPosition = kLobbySeats;

bool checkIsFriend(const ProfileManager& profile, const std::string& uid) {
  const FriendLists lists = profile.getfriends();
  return findFriend(lists.friends, uid) != nullptr;
}

}  // namespace

// The name in the details wins over the record's own, and may still end up empty, which the seat
// has to handle. A missing level counts as 1.
lobbyPlayerDetails lobbyPlayerDetails::fromJson(const Json& record, const ProfileManager& profile) {
  const FriendEntry details = FriendEntry::fromJson(record["details"]);
  const std::string uid = record["uid"].asString();
  return {.uid = uid,
          .name = details.nametoview.empty() ? record["name"].asString() : details.nametoview,
          .friends = checkIsFriend(profile, uid),
          .trophies = details.trophies,
          .level = record["details"]["level"].asInt(1),
          .currentAvatar = details.currentAvatar,
          .picture = details.picture,
          .isSubscribed = details.isSubscribed};
}

lobbyPlayerDetails lobbyPlayerDetails::mine(const ProfileManager& profile) {
  // The friends flag keeps its default of false, since nobody is their own friend.
  return {.uid = profile.getUserID(),
          .name = profile.getUserName(),
          .trophies = profile.getTrophyCount(),
          .level = profile.getLevel(),
          .currentAvatar = profile.getcurrentavatar(),
          .picture = profile.getProfileURL(),
          .isSubscribed = profile.getIsPremium()};
}

std::vector<lobbyPlayerDetails> seatsOf(const Json& users, const ProfileManager& profile) {
  std::vector<lobbyPlayerDetails> seats;
  // The end is included, so keys 0 to 6 are tried and either way of counting fits. Entries that
  // are no objects are skipped: a map with 1 and 3 yields two seats, at index 0 and 1.
  for (std::size_t position = 0; position <= kLastPosition; ++position) {
    const Json& user = users.isArray() ? users.at(position) : users[std::to_string(position)];
    if (user.isObject()) seats.push_back(lobbyPlayerDetails::fromJson(user, profile));
  }
  return seats;
}

std::vector<FriendEntry> friendsRanking(const ProfileManager& profile) {
  std::vector<FriendEntry> ranking = profile.getfriends().friends;
  const auto me = lobbyPlayerDetails::mine(profile);
  ranking.push_back({.uid = me.uid,
                     .nametoview = me.name,
                     .currentAvatar = me.currentAvatar,
                     .picture = me.picture,
                     .isSubscribed = me.isSubscribed,
                     .trophies = me.trophies});
  // The stable sort keeps ties in order, and the player was added last. Friends with 50 and 30 and
  // a player with 30 rank as 50, the friend's 30, then the player.
  std::ranges::stable_sort(ranking, std::greater(), &FriendEntry::trophies);
  return ranking;
}

}  // namespace quibbel
