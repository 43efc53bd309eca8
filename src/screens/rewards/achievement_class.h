// The achievements screen, on which reached levels are claimed, and the hub's source for the level
// that is nearest completion.
#pragma once

#include <functional>
#include <memory>

#include "core/screen.h"
#include "engine/widgets/scroll_view.h"
#include "screens/rewards/achievements.h"

namespace quibbel {

/// Adds what the reply to the claim of the level `key` grants to the profile.
void storeAchievementClaim(ProfileManager& profile, int key, const Json& reply);

class achievementClass : public Screen {
 public:
  /// An empty group in the main-menu panel, which shows nothing before `updateStats()`.
  static std::shared_ptr<achievementClass> new_(Config& config);
  static std::shared_ptr<achievementClass> getInstance(Config& config);

  explicit achievementClass(Config& config);

  /// Fetches the statistics, and shows the screen when they arrive.
  void updateStats();
  /// Fetches them and shows nothing, not even a failure. One of the two callbacks runs within ten
  /// seconds, also when this object has been removed meanwhile.
  void updateStats(std::function<void(const achievementLevel&)> cb, Callback onFailure = {});
  void remove() { close(); }

 private:
  void onClose() override;
  void create();
  void addCloseButton(Point at);
  void leave();
  void createAllAchievements();
  void claim(const achievementLevel& level);
  void onClaimed(const Json& reply);
  void onClaimFailed();
  /// Counts the two counters up from what they held before the grant.
  void updateCoins(int coins, int powerUps);

  bool shown_ = false;
  ScrollView achievementsScroll_;
};

}  // namespace quibbel
