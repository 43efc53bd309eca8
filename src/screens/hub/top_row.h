// The row that hangs under the main menu's top bar: the public chat's button with its bubble, the
// achievements button with its badge, and the place of the daily reward's badge.
#pragma once

#include <optional>

#include "screens/hub/game_list.h"
#include "screens/hub/wobbling_badge.h"

namespace quibbel::hub {

class TopRow : public Component {
 public:
  TopRow(Config& config, gameList& hub, double top);

  /// Places the badge that counts down to the daily reward.
  void showWaitingReward();
  const Button& globalChatBtn() const { return globalChatBtn_; }
  void takeBackChatButton() const;
  void showRecentMessagePopup(const Json& message);
  void showAchievementBadge(bool shown) {
    shown ? achiveNotIcon_->showNotAnim() : achiveNotIcon_->hide();
  }

 private:
  Point chatSpot() const;
  void addAchievementsButton();
  void addChatButton();
  void openAchievements();
  void openChat();
  void fillBubble(const Json& message);

  gameList& hub_;
  double top_;
  Button globalChatBtn_;
  Group recentMsgGroup_;
  /// Names the achievements button, and fills the row's end while no reward waits there.
  Image achievementsTag_;
  std::optional<WobblingBadge> achiveNotIcon_;
};

}  // namespace quibbel::hub
