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

class popupuiClass;

class drawClass;
class DrawTable;

namespace game {
class Boards;
class Round;
}  // namespace game

class gameClass : public Screen {
 public:
  /// This edition plays no turbo games, whatever the server asks for.
  static constexpr bool turboMode = false;

  /// Makes the live game screen. An earlier one is its scene's to remove.
  static std::shared_ptr<gameClass> new_(Config& config, const gameParams& params);
  static std::shared_ptr<gameClass> getInstance(Config& config);

  gameClass(Config& config, const gameParams& params);
  ~gameClass() override;

  /// Tears the screen down. The ad space stays in the scene.
  void GameOver() { close(); }

  // The steps of a round, in their order.
  void chooseWord(const Json& push);
  void waitTillSelect(const Json& push);
  /// Closes the between-rounds board and the word choice.
  void removeWordButtons();
  void playerWhoGoingtoDraw(const roleParams& role);
  void blinkTryToDraw();
  void playerWhoGoingtoGuess(const roleParams& role);
  void timer(const Json& push);
  void guessed(const guessLine& line);
  void gussedAnimation(const Json& push);
  void setScore(const std::vector<scoreEntry>& scores) { standings_.setScore(scores); }
  void clearAfterEveryRound();
  void setRewardDetails(const std::vector<scoreEntry>& scores);
  void createInterScoreBoard(const interScoreOptions& options = {});

  /// The game's fields of the reconnect request, which must be sent at once.
  Json beginReconnection();
  /// Rebuilds the screen from the server's account of where the game stands.
  void reconnection(const Json& reply);

  // The players and their scores.
  const std::vector<PlayerRow>& userDetails() const { return standings_.players; }
  const std::vector<ScoreRow>& getScore() const { return standings_.scores; }
  const std::vector<ScoreRow>& getPreviousRoundScore() const { return standings_.previousScores; }
  const GameState& getGameStateData() const { return gameState_; }
  void GameStateData_setcurrentDrawer(std::string uid) { gameState_.drawer = std::move(uid); }
  void GameStateData_setcurrentGuesser(std::string uid = {}) {
    gameState_.guesser = std::move(uid);
  }
  const GameRewards& myRewards() const { return myRewards_; }

  bool isInParty() const { return params_.isInParty; }
  int gameTime() const { return params_.gameTime; }
  /// Whether the local player draws in this turn, or drew in the last.
  bool imDrawer() const { return imDrawer_; }
  bool turnBased() const { return params_.turnBased; }
  /// Null in a real-time game.
  const Json& game_id() const { return params_.game_id; }
  const TurnPlayers& turnBasedUsers() const { return params_.turnBasedUsers; }
  /// What the analytics are told of a turn-based turn.
  Json turnAnalytics() const;

  /// The canvas, and the record of what has been drawn on it in this turn.
  drawClass& canvas() const { return *canvas_; }
  DrawTable& drawing() const { return *drawing_; }
  /// Null between turns.
  game::Round* round() const { return round_.get(); }

  // For the boards that lie over the game.
  /// The game scene's view.
  const Group& mainGroup() const { return params_.group; }
  /// The layer in front of the canvas and the controls, which lasts as long as the game.
  const Group& subMainGroup() const { return subMainGroup_; }
  const Group& adBarGroup() const { return adBarGroup_; }
  /// Opens the in-game score board.
  void openMenu();
  void setKeyBoardVisibility(bool visible);
  void focusKeyboard();
  /// Lists the players who are not muted afresh. Outside a party's turn it does nothing.
  void createCurrentVoiceUsers();
  /// Shows or hides the canvas and the controls below it.
  void showPlayArea(bool shown);
  /// Covers the game with a backdrop and the busy indicator.
  void createBgAfterAllRoundsOver();
  /// Lets go of the canvas and all that is on it.
  void clearCanvas();
  /// Takes the ad space away, and moves the top bar and the canvas up into its room.
  void changeForSubscription();

  /// The ids of those who have been reported in this game.
  std::vector<std::string> reportedPlayers;
  /// The question whether to leave the game. The reveal of a word keeps it in view and the turn's
  /// end closes it, also when another pop-up has been made current since.
  std::weak_ptr<popupuiClass> leaveQuestion;
  /// The between-rounds boards shown so far; they count themselves.
  int inter_Score_count = 0;
  bool shownInterScoreAds = false;
  SpinnerSlot spinnerObj;
  /// Each of the two tips is shown once in a game.
  struct {
    bool hint = false;
    bool extend = false;
  } tipsShown;

 private:
  void reportStart() const;
  void addCanvas();
  void addAdSpace();
  void startRound(const roleParams& role, bool isDrawer);
  void playTimerMusic(int secondsLeft) const;
  void resumeBetweenTurns(const Json& reply);
  void resumeTurn(const Json& reply);
  void onClose() override;

  gameParams params_;
  Standings standings_;
  GameState gameState_;
  GameRewards myRewards_;
  bool imDrawer_ = false;
  /// The last reading of the clock before its final seconds.
  int gameTimer_ = 0;
  int guess_Screen_Count_ = 0;

  // The layers, from the back.
  Group canvasLayer_;
  Group roundLayer_;
  Group subMainGroup_;
  Group adBarGroup_;
  double adSpaceHeight_ = 0;

  std::shared_ptr<drawClass> canvas_;
  std::unique_ptr<DrawTable> drawing_;
  std::unique_ptr<game::Boards> boards_;
  std::shared_ptr<game::Round> round_;
};

}  // namespace quibbel
