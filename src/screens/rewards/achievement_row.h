// One category's row on the achievements screen.
#pragma once

#include "core/screen.h"
#include "screens/rewards/achievements.h"
#include "ui/texture_manager.h"

namespace quibbel::rewards {

class AchievementRow : public Screen {
 public:
  static constexpr double kHeight = 340;

  /// Shows the category's current level. One that is `completed` means that all three are.
  AchievementRow(Config& config, const Group& parent, Point at, achievementLevel level,
                 Callback onClaim);

 private:
  void addTexts();
  void addStars(int lit);
  void addProgress();
  void addClaimButton(Callback onClaim);
  void addRewards();
  void addCompletedMark();

  achievementLevel level_;
  Texture atlas_;
};

}  // namespace quibbel::rewards
