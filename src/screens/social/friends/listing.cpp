/*
 * Picks and orders the rows of a friend list from the stored lists, the recent chats and the
 * result of a search. Sorting and filtering work on copies, so the stored lists keep their order.
 */
#include "screens/social/friends/listing.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace quibbel::social {
namespace {

using Entries = std::vector<FriendEntry>;

Entries recentFirst(Entries friends, const std::vector<std::string>& recent) {
  // A friend without a recent chat gets the end iterator, which ranks after every found one, and
  // the stable sort keeps equals in stored order. With recent chats b, d the friends a, b, c, d
  // become b, d, a, c.
  const auto rank = [&](const FriendEntry& entry) { return std::ranges::find(recent, entry.uid); };
  std::stable_sort(friends.begin(), friends.end(),
                   [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  return friends;
}

Entries matching(Entries friends, const std::string& text) {
  // Drops leading spaces, so "  an" finds "Dana". Empty text, or spaces alone, leaves an empty
  // string, which every name contains, and so keeps all friends.
  const std::string wanted = upperCase(text).erase(0, text.find_first_not_of(' '));
  std::erase_if(friends, [&](const FriendEntry& entry) {
    return upperCase(entry.nametoview).find(wanted) == std::string::npos;
  });
  return friends;
}

}  // namespace

std::vector<Listing> listPlayers(const FriendLists& lists, const std::vector<std::string>& recent,
                                 const friendsListParams& params) {
  const bool searches = params.searchText.has_value();
  const Entries friends =
      searches ? matching(lists.friends, *params.searchText) : recentFirst(lists.friends, recent);

  std::vector<Listing> rows;
  // In a search the requests come unfiltered, and only when no friend matches.
  if (!searches || friends.empty()) {
    for (const FriendEntry& entry : lists.pending) rows.push_back({RowKind::request, entry});
  }
  for (const FriendEntry& entry : friends) rows.push_back({RowKind::friend_, entry});
  if (!searches) return rows;
  for (const FriendEntry& entry : params.serverData) {
    // Compares with the friends kept for this list, so that none of those rows is repeated as a
    // suggestion.
    if (findFriend(friends, entry.uid) == nullptr) rows.push_back({RowKind::suggestion, entry});
  }
  return rows;
}

}  // namespace quibbel::social
