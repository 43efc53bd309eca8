// What the hub shows in every flow language but English: one Quick Game button, the live games and
// the achievement that is nearest completion.
#pragma once

#include <memory>
#include <optional>

#include "screens/hub/game_list.h"
#include "screens/hub/live_games.h"

namespace quibbel::hub {

class LegacyScreen : public Component {
 public:
  LegacyScreen(Config& config, gameList& hub);

  /// Draws the achievement card in place of the one before.
  void currentAchievement(const achievementLevel& level);
  /// Opens the daily reward's card if that is due, and then places its badge.
  void startDailyReward(bool fromEntry);

 private:
  double cardY() const;
  void addButtons();
  void addLiveGames();
  void addViewAllButton(const Group& card);
  void claim(const achievementLevel& level);
  void offerDailyReward();
  void placeRewardBadge();

  gameList& hub_;
  std::optional<LiveGames> liveGames_;
  Group achievementsGroup_;
};

}  // namespace quibbel::hub
