// The two cards that open over the list of turn-based games: the choice of an opponent, and the
// question before a game is deleted. A touch beside the card closes either.
#pragma once

#include <functional>

#include "core/screen.h"
#include "data/records.h"
#include "ui/factories.h"

namespace quibbel {
class gameList;
}

namespace quibbel::turns {

class ListDialog : public Screen {
 protected:
  /// The main-menu panel must be live.
  ListDialog(Config& config, gameList& hub);
  void onClose() override;

  gameList& hub_;
  Texture atlas_;
  Image card_;
  /// Lets the rows of the list take taps again, a moment later.
  Callback releaseRows_;
};

class NewGameChooser : public ListDialog {
 public:
  NewGameChooser(Config& config, gameList& hub);

  void quickTurnGameListener();

 private:
  void addChoice(const std::string& art, const std::string& title, const std::string& line,
                 double y, Callback action);
  void playWithFriends();
};

class DeleteQuestion : public ListDialog {
 public:
  /// `onRemoved` gets the id of the game that the server has deleted, even after this has closed.
  DeleteQuestion(Config& config, gameList& hub, const TurnGame& game,
                 std::function<void(const Json& id)> onRemoved);

 private:
  void addAnswer(const std::string& art, const std::string& label, double x, Callback action);
  void requestDeletion();

  TurnGame game_;
  std::function<void(const Json&)> onRemoved_;
};

}  // namespace quibbel::turns
