// The screen that shows the player's place and counts up what the game has earned. It only shows
// the numbers that it is given, and stores none of them.
#pragma once

#include <memory>
#include <string_view>

#include "core/screen.h"
#include "screens/results/reward_gauges.h"
#include "screens/results/reward_params.h"
#include "ui/texture_manager.h"

namespace quibbel {

class rewardAnim2 : public Screen {
 public:
  /// `onClose` runs once, when the player goes on.
  static std::shared_ptr<rewardAnim2> new_(Config& config, const rewardScreenParams& params = {},
                                           Callback onClose = {});
  static std::shared_ptr<rewardAnim2> getInstance(Config& config);

  rewardAnim2(Config& config, const rewardScreenParams& params, Callback onClose);

  void removeSelf() { close(); }

 private:
  /// An icon over an amount, in the rewards panel.
  struct Prize {
    Group group;
    Text amount;
  };

  Group addPanel(std::string_view frame, Point offset);
  void addPanels();
  Prize addPrize(std::string_view icon, int amount, double x);
  void reveal(const Prize& prize);

  // The steps, in their order.
  void countCoins(int amount, Callback onDone);
  void countTrophies();
  void fillExperience();
  void levelUp();
  void countLevelBonus();
  void countHearts();
  void showContinue();

  rewardScreenParams params_;
  Callback onClose_;
  Texture atlas_;
  DisplayObject backdrop_;
  Group rewardsPanel_;
  Prize coinPrize_;
  Prize trophyPrize_;
  Prize heartPrize_;
  results::ExperienceBar experience_;
  results::RewardCounter coins_;
  results::RewardCounter trophies_;
  results::RewardCounter hearts_;
  bool leaving_ = false;
};

}  // namespace quibbel
