// The result of a guessed or watched turn: who played, whether the word was found, and what that
// has earned. It unfolds step by step, and can be left once Continue has come in.
#pragma once

#include "core/screen.h"
#include "screens/turns/duellist.h"
#include "screens/turns/turn_params.h"
#include "ui/factories.h"

namespace quibbel::turns {

class TurnResult : public Screen {
 public:
  TurnResult(Config& config, Screen& screen, turnEndParams params);

 private:
  void clearPreviousDrawing();
  void addHeadline();
  Text addCounter(std::string_view frame, double x, int count);
  void createPlayersProfileForTurnEnd();
  void addPlayer(const PlayerDetails& player, Side side);
  void addEarnings();
  void addWord();
  void addTurnNumber();
  void addContinue();
  /// A transparent group for `reveal`, whose place is at this share of the screen's height.
  Group addLine(double y, double drop);
  void reveal(const Group& line, double drop, double delay);

  void countCoins();
  void countHearts();
  /// Counts up to `target` with a sound and a burst, and then runs `next`.
  void count(const Text& counter, int target, bool hearts, Callback next);
  void bumpTurnNumber();
  void bringInContinue();
  void leave();

  turnEndParams params_;
  Texture atlas_;
  Callback closeScreen_;
  /// As they were before the rewards.
  int coins_;
  int powerUps_;
  int turn_;
  Text coinTxt_;
  Text powerUpTxt_;
  TurnBadge badge_;
  Button continueBtn_;
  Timer sound_;
};

}  // namespace quibbel::turns
