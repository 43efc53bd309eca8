// The public chat's rows, newest at the top. While the player is browsing, new rows leave the
// view in place and are counted on a badge.
#pragma once

#include <functional>

#include "core/screen.h"
#include "screens/social/chat/chat_list.h"
#include "screens/social/public_chat/public_post.h"
#include "ui/counters.h"

namespace quibbel::public_chat {

class PostList : public Component {
 public:
  using PostAction = std::function<void(const globalChatMessage&)>;

  /// `onPartyButton` hears of another player's request that a registered player has answered.
  PostList(Config& config, Owner& leader, const Group& parent, Rect area, PostAction onPartyButton);

  void add(const Json& record);

 private:
  void addPhrase(const Group& row, const std::string& phrase);
  void addPartyButton(const Group& row, const globalChatMessage& post);
  void onScroll(const ScrollEvent& event);
  void scrollToTop();

  Texture atlas_;
  PostAction onPartyButton_;
  ChatList rows_;
  CountBadge badge_;
  bool scrollingg_ = false;
  int notCount_ = 0;
};

}  // namespace quibbel::public_chat
