// The public chat's rows, newest at the top. While the player is browsing, new rows wait above the
// list's top and are counted on a badge.
#pragma once

#include <deque>
#include <functional>

#include "core/screen.h"
#include "engine/widgets/scroll_view.h"
#include "screens/social/public_chat/public_post.h"
#include "ui/counters.h"

namespace quibbel::public_chat {

class PostList : public Component {
 public:
  using PostAction = std::function<void(const globalChatMessage&)>;

  /// `onPartyButton` hears of another player's request that a registered player has answered.
  PostList(Config& config, Owner& leader, const Group& parent, Rect area, PostAction onPartyButton);

  void add(const Json& record, bool fromHistory);

 private:
  Group newRow(const Json& record);
  void addPhrase(const Group& row, const std::string& phrase);
  void addPartyButton(const Group& row, const globalChatMessage& post);
  void onScroll(const ScrollEvent& event);
  void scrollToTop();
  void placeRows();

  Texture atlas_;
  double width_;
  PostAction onPartyButton_;
  ScrollView view_;
  CountBadge badge_;
  /// Newest first.
  std::deque<Group> groupArr_;
  bool scrollingg_ = false;
  int notCount_ = 0;
};

}  // namespace quibbel::public_chat
