/*
 * Passes leaderboard calls on only while isAvailable holds, and leaves the service alone in init,
 * whose onSuccess is never called.
 */
#include "screens/menu/sign_in/game_center.h"

#include "core/settings.h"

namespace quibbel {

void GameCenter::init(const Callback& /*onSuccess*/, const Callback& onError) {
  if (!config_.isAmazon()) callIfSet(onError);
}

void GameCenter::showLeaderBoard() {
  if (isAvailable()) service_->showLeaderboard(config_.settings.gameCenterLeaderboard);
}

void GameCenter::setTrophies(int trophy) {
  if (isAvailable()) service_->submitScore(config_.settings.gameCenterLeaderboard, trophy, {});
}

}  // namespace quibbel
