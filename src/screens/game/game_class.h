// The game screen: the client's side of one real-time game, or of one turn-based turn. The server
// runs the rounds, and the push router calls a method here for each step of them. This class keeps
// what lasts for the whole game; all that lasts for one turn belongs to a `game::Round`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/screen.h"
#include "screens/game/game_params.h"
#include "screens/game/game_records.h"
#include "ui/spinner_class.h"

namespace quibbel {

class drawClass;

class gameClass : public Screen {
 public:
  static std::shared_ptr<gameClass> new_(Config& config, const gameParams& params);
  static std::shared_ptr<gameClass> getInstance(Config& config);

  gameClass(Config& config, const gameParams& params);

  /// Tears the screen down. The between-rounds board is its caller's to remove.
  void GameOver() { close(); }

  // The players and their scores.
  const std::vector<PlayerRow>& userDetails() const { return standings_.players; }
  const std::vector<ScoreRow>& getScore() const { return standings_.scores; }
  const std::vector<ScoreRow>& getPreviousRoundScore() const { return standings_.previousScores; }
  const GameState& getGameStateData() const { return gameState_; }
  const GameRewards& myRewards() const { return myRewards_; }
  bool isInParty() const { return params_.isInParty; }

  // For the boards that lie over the game.
  /// The game scene's view.
  const Group& mainGroup() const { return params_.group; }
  /// The layer in front of the canvas and the controls, which lasts as long as the game.
  const Group& subMainGroup() const { return subMainGroup_; }
  const Group& adBarGroup() const { return adBarGroup_; }
  void setKeyBoardVisibility(bool visible);
  void focusKeyboard();
  /// Lists the players who are not muted afresh. Outside a party's turn it does nothing.
  void createCurrentVoiceUsers();
  /// Covers the game with a backdrop and the busy indicator.
  void createBgAfterAllRoundsOver();
  /// Lets go of the canvas and all that is on it.
  void clearCanvas();

  /// The ids of those who have been reported in this game.
  std::vector<std::string> reportedPlayers;
  /// The between-rounds boards shown so far; they count themselves.
  int inter_Score_count = 0;
  bool shownInterScoreAds = false;
  SpinnerSlot spinnerObj;

 private:
  gameParams params_;
  Standings standings_;
  GameState gameState_;
  GameRewards myRewards_;
  Group subMainGroup_;
  Group adBarGroup_;
};

}  // namespace quibbel
