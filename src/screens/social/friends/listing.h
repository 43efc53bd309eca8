// Which players a friend list shows, as what, and in which order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records.h"

namespace quibbel {

struct friendsListParams {
  /// Even an empty one makes the list that of a search.
  std::optional<std::string> searchText;
  /// The players whom the server found for it.
  std::vector<FriendEntry> serverData;
  /// Shows the unread badges, which otherwise stay hidden until `chatCountFunc`.
  bool frommain = false;
};

namespace social {

enum class RowKind { request, friend_, suggestion };

struct Listing {
  RowKind kind = RowKind::friend_;
  FriendEntry entry;
};

/// Without a search: the requests, then the friends, those of the `recent` chats first. With one:
/// the friends whose names hold the text, or the requests when none does, then the found players.
std::vector<Listing> listPlayers(const FriendLists& lists, const std::vector<std::string>& recent,
                                 const friendsListParams& params);

}  // namespace social
}  // namespace quibbel
