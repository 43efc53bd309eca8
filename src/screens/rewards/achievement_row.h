// One category's row on the achievements screen, or on the hub.
#pragma once

#include "core/screen.h"
#include "screens/rewards/achievements.h"
#include "ui/texture_manager.h"

namespace quibbel::rewards {

/// Places are from the row's centre. Unless told otherwise the task and its state stand on the
/// left, and the stars and rewards on the right.
struct AchievementLayout {
  Point titleAt{-175, -100};
  Point taskAt{-175, -18};
  Point stateAt{-175, 86};
  Point starsAt{300, -78};
  Point rewardsAt{300, 32};
  Point heartAt{150, 98};
  Point coinAt{304, 98};
  Point tickAt{300, 70};
  double titleWidth = 590;
  double coinsWidth = 128;
  double titleSize = 70;
  double claimSize = 57;
  const char* heartsPrefix = "x";
  bool fullWidth = false;
};

class AchievementRow : public Screen {
 public:
  static constexpr double kHeight = 372;

  /// Shows the category's current level. One that is `completed` means that all three are.
  AchievementRow(Config& config, const Group& parent, Point at, achievementLevel level,
                 Callback onClaim, const AchievementLayout& layout = {});

  /// Runs as Claim goes down, before its sound.
  Callback onClaimPressed;

 private:
  void addTexts();
  void addStars(int lit);
  void addProgress();
  void addClaimButton(Callback onClaim);
  void addRewards();
  void addCompletedMark();

  achievementLevel level_;
  AchievementLayout layout_;
  Texture atlas_;
};

}  // namespace quibbel::rewards
