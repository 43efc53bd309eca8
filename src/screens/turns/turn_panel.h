// The hub's turn-based side: the Start New Game button, and the list of games under it.
#pragma once

#include <memory>

#include "core/screen.h"
#include "data/records.h"
#include "engine/widgets/button.h"

namespace quibbel {
class gameList;
struct TurnSideParams;
}  // namespace quibbel

namespace quibbel::turns {

class TurnList;

class TurnPanel : public Component {
 public:
  TurnPanel(Config& config, gameList& hub, const Group& group);

  /// Builds the list afresh from the stored games.
  void createScrollViewForTurns();
  /// Opens the choice of an opponent, and with `directToQuickGame` takes a random one at once.
  void startNewTurnGameListener(bool directToQuickGame = false);
  /// Runs each time the side opens. It fades a beginner's games in after `delay`, and may offer
  /// the daily reward.
  void oneTimeTransition(double delay, const TurnSideParams& side);

 private:
  void startNewGamePopup(bool directToQuickGame);
  void deleteGame(const TurnGame& game);
  void deleteGamePopup(const TurnGame& game);
  void fadeInNewRows(double delay);

  gameList& hub_;
  Group group_;
  Button startNewGameBtn_;
  std::shared_ptr<TurnList> list_;
};

}  // namespace quibbel::turns
