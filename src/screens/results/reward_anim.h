// The older reward screen, played over a skeleton: either what a game has earned, or what a new
// level brings. Nothing in this edition opens it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"
#include "screens/results/reward_gauges.h"
#include "screens/results/reward_params.h"

namespace quibbel {

class spineCustom;

struct rewardAnimParams {
  /// With `isLevelUp` and without `isreward` the screen shows the level's reward, whose coins are
  /// `coin`. Its hearts are those below.
  rewardScreenParams game;
  bool isreward = false;
  int myHeartsCount = 0;
  /// Won in the game, and granted for the level.
  int hearts = 0;
  int heartLvl = 0;
  int levelFromServer = 0;
  /// Darkens the backdrop.
  bool rec = false;
  /// The skeleton's place, by default the middle of the screen.
  std::optional<Point> at;
  double scale = 1;
  Group group;
};

class rewardAnim : public Screen {
 public:
  /// `onClose` runs once, just before the screen removes itself.
  static std::shared_ptr<rewardAnim> new_(Config& config, const rewardAnimParams& params,
                                          Callback onClose = {});

  rewardAnim(Config& config, const rewardAnimParams& params, Callback onClose);

  void removeSelf() { close(); }

 private:
  std::shared_ptr<spineCustom> addArt();
  void play(const std::string& mode, Callback onStart);
  void addAmount(const std::string& prefix, int amount, Point at, const char* icon = nullptr);

  // A game's reward.
  void showReward();
  void showPlace();
  void fillExperience();
  void countCoins();
  void countTrophies();
  void countHearts();
  void showOkay();

  // A level's reward.
  void showLevelUp();
  void countLevelReward();

  void finish();

  rewardAnimParams params_;
  Callback onClose_;
  std::shared_ptr<spineCustom> rewardAnimObj_;
  /// Lies over the skeleton, with its origin and scale.
  Group content_;
  results::RewardCounter coins_;
  results::RewardCounter trophies_;
  results::RewardCounter hearts_;
  std::optional<results::ExperienceBar> experience_;
  Text experienceGain_;
  bool leaving_ = false;
};

}  // namespace quibbel
