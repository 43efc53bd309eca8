// What covers a real-time game between its turns: the score board and the drawer's word choice.
#pragma once

#include <string>

#include "core/screen.h"
#include "screens/game/game_params.h"

namespace quibbel {
class gameClass;
}

namespace quibbel::game {

class Boards : public Component {
 public:
  Boards(Config& config, gameClass& game);

  /// Builds the word choice, hidden behind a board that will hand over to it.
  void chooseWord(const Json& push);
  void waitTillSelect(const Json& push);
  /// Opens the board, unless one is up that serves as well.
  void createInterScoreBoard(const interScoreOptions& options);
  void removeWordButtons();

  /// The name that came with the last word selection, for those who do not draw.
  const std::string& drawerName() const { return drawerName_; }
  bool gameHasEnded() const { return gameHasEnded_; }

 private:
  const Group& swapGroup();

  gameClass& game_;
  Group swapGroup_;
  std::string drawerName_;
  /// The drawer whom the live board announces.
  std::string announced_;
  bool gameHasEnded_ = false;
};

}  // namespace quibbel::game
