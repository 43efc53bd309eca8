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

  Point rewardSpot() const;
  const Button& chatButton() const { return chatButton_; }
  void takeBackChatButton() const;
  void showRecentMessage(const Json& message);
  void showAchievementBadge(bool shown) { achievementBadge_->setShown(shown); }

 private:
  Point chatSpot() const;
  void addAchievementsButton();
  void addChatButton();
  void openChat();
  void fillBubble(const Json& message);

  gameList& hub_;
  double top_;
  Button chatButton_;
  Group bubble_;
  std::optional<WobblingBadge> achievementBadge_;
};

}  // namespace quibbel::hub
