// What a finished game has earned, as the reward screens show it.
#pragma once

namespace quibbel {

struct rewardScreenParams {
  int rank = 1;
  // Won in the game.
  int coin = 0;
  int trophy = 0;
  int addedXp = 0;
  // Before the game.
  int curLvl = 0;
  int playProgress = 0;
  int maxProgress = 100;
  int myCoinCount = 0;
  int myTrophyCount = 0;
  int powerUpsCount = 0;
  // Granted for a new level.
  bool isLevelUp = false;
  int coinsLvl = 0;
  int powerUpsLvl = 0;
};

}  // namespace quibbel
