// The way from the final score board back to the main menu: an interstitial, the reward screen, the
// game-end shop and perhaps a second interstitial. Each step starts the next. The sequence ends
// with its board, and takes whatever it has put on screen along.
#pragma once

#include <memory>

#include "core/screen.h"
#include "screens/results/reward_params.h"
#include "screens/results/rules.h"
#include "ui/spinner_class.h"

namespace quibbel {
class endGamePopups;
class inter_scoreBoard;
class rewardAnim2;
}  // namespace quibbel

namespace quibbel::results {

class EndOfGame : public Screen {
 public:
  /// Needs a live game screen.
  EndOfGame(Config& config, inter_scoreBoard& board, bool isInParty);

 private:
  void celebrate();
  void refreshProfile();
  void showRewards();
  void cleanUp();
  void offerShop();
  void offerReturnAd();
  void finish();
  void onClose() override;

  void reportNewUser(const char* place) const;
  /// A rewarded ad has bought the player out of the next interstitial.
  bool isSpared() const;
  AdManager& ads() const { return *config_.class_.AD_MANAGER; }

  inter_scoreBoard& board_;
  bool isInParty_;
  rewardScreenParams rewards_;
  ReturnAdRule returnAd_;
  bool refreshed_ = false;
  bool watchedShopAd_ = false;
  SpinnerSlot spinner_;
  std::shared_ptr<rewardAnim2> rewardScreen_;
  std::shared_ptr<endGamePopups> decider_;
};

}  // namespace quibbel::results
