// The panel of the hub's FRIENDS tab: the share strip, the search and the friend list. A tap on a
// friend moves it aside for the private chat.
#pragma once

#include <memory>

#include "screens/social/friends/listing.h"
#include "ui/sliding_panel.h"

namespace quibbel {

namespace social {
class FriendBrowser;
class FriendRow;
}  // namespace social

struct friendsParams {
  /// The hub's FRIENDS tab, above which the panel ends.
  DisplayObject friendsBtn;
};

/// It is opened by `new_`, `create`, `friends_list` and `slideIn`.
class friendsClass : public SlidingPanel {
 public:
  static std::shared_ptr<friendsClass> new_(Config& config, const Group& group);
  static std::shared_ptr<friendsClass> getInstance(Config& config);

  friendsClass(Config& config, const Group& group);
  ~friendsClass() override;

  void create(const friendsParams& params);
  /// Builds the list 30 ms later. A further call before that takes this one's place, and this
  /// one's callback never runs.
  void friends_list(const friendsListParams& params = {}, Callback callback = {});
  /// Redraws the rows' unread badges.
  void chatCountFunc();

  /// Opens the chat with a friend, and moves the sheet aside.
  void transitiontoRight(const FriendEntry& entry);
  /// These bring the sheet back: sliding, and at once.
  void transitiontoLeft();
  void transition();

 private:
  void loginPerks(const Rect& area);
  void invite(social::FriendRow& row);
  void openChat(social::FriendRow& row);
  void onLeaving() override;
  void onClose() override;

  DisplayObject friendsBtn_;
  Group friendsGroup_;
  std::unique_ptr<social::FriendBrowser> browser_;
  Transition slide_;
  /// Its slide has begun, and has given the back key back already.
  bool destroyed_ = false;
};

}  // namespace quibbel
