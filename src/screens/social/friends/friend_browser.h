// The search bar and, under it, the list of requests, friends and found players, as the friends
// panel and the invitation pop-up both show them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "screens/social/friends/friend_row.h"
#include "screens/social/friends/friendship.h"
#include "screens/social/friends/search_bar.h"

namespace quibbel::social {

struct FriendBrowserParams {
  Group searchParent;
  Rect searchArea;
  Group listParent;
  Rect listArea;
  /// What the names of the analytics events begin with.
  std::string eventPrefix;
  /// Further rows wait behind a button.
  std::optional<std::size_t> firstRows;
  RowAction invite;
  RowAction open;
  /// Runs after every build, with the number of rows.
  std::function<void(std::size_t)> onBuilt;
};

class FriendBrowser : public Component {
 public:
  FriendBrowser(Config& config, Owner& screen, FriendBrowserParams params);

  /// Builds the list shortly, from the lists as they are stored then. A further call before that
  /// takes this one's place, and its callback never runs.
  void friends_list(const friendsListParams& params = {}, Callback callback = {});
  void showUnread();
  SearchBar& search() { return search_; }

 private:
  void build(const friendsListParams& params);
  void addRowsUpTo(std::size_t count);
  void addSeeMore();
  Point placeOf(std::size_t index) const;
  RowActions actions();
  RowAction reported(const std::string& event, RowAction action);
  FriendshipWait waitAt(const FriendRow& row);
  void addFriend(FriendRow& row);

  FriendBrowserParams params_;
  SearchBar search_;
  ScrollView view_;
  std::vector<Listing> listings_;
  std::vector<std::shared_ptr<FriendRow>> rows_;
  Timer friendsListTimer_;
  /// Runs while taps on rows are ignored.
  Timer tapPause_;
};

}  // namespace quibbel::social
