// The score board that covers the game screen before every round, and once more when the game has
// ended. The last one hands over to the end-of-game sequence.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "engine/text/text.h"
#include "screens/game/game_records.h"

namespace quibbel {

class spineCustom;

namespace results {
class Appreciations;
class Ranking;
}  // namespace results

struct interScoreParams {
  /// The game screen's word-choice group. The board closes with it.
  Group group;
  /// Both in rank order: after the round just played, and before it.
  std::vector<ScoreRow> newScore;
  std::vector<ScoreRow> previousScore;
  /// Makes this the final board.
  bool showReward = false;
  /// The ids of those who guessed and drew in the round just played.
  std::string guesser;
  std::string drawer;
  /// The name and the id of the player who picks the next word.
  std::string picker;
  std::string drawerUid;
  /// The board is the picker's own, and gives way to the word choice.
  bool ShowSwapWord = false;
};

struct appreciationParams {
  /// The sender and the receiver.
  std::string uidS;
  std::string uidR;
  /// From 1 to 5: comfort, a greeting, or praise for a drawing, a guess or a win.
  int expVal = 1;
};

struct winnerAnimParams {
  Group parent;
  Point at;
  double scale = 1;
};

class inter_scoreBoard : public Screen {
 public:
  /// Closes the report card and the in-game board. A live board is answered as it is, unless the
  /// final one is to take its place.
  static std::shared_ptr<inter_scoreBoard> new_(Config& config, interScoreParams params);
  static std::shared_ptr<inter_scoreBoard> getInstance(Config& config);

  inter_scoreBoard(Config& config, interScoreParams params);
  ~inter_scoreBoard() override;

  /// Draws the board and starts its animation, once.
  void create();
  void removeSelf() { close(); }
  bool isFinal() const { return params_.showReward; }

  /// Counts the scores up and moves the rows. The final board then goes on to the game's end.
  void doSwapTransitionOfPlayer(bool isInParty);
  /// One step of the countdown. From `dispTime` down it ticks, and the picker gets the word choice.
  void setCountDownText(int timer, std::optional<int> dispTime = {});

  /// Whether the countdown line announces an ad in place of the round.
  bool canIShowInterScoreAds() const;
  /// Offers an interstitial, and calls `onDone` when it is over or when there is none.
  void showInterScoreAds(bool force, Callback onDone);
  /// Starts the end-of-game sequence, once.
  void showRewardAnim(bool isInParty = false);

  void appreciationPopUP(const appreciationParams& params);
  void showWinnerAnim(const winnerAnimParams& params);

 private:
  void announce();
  void addCountdown(Point at);
  void showAdCount();
  void handOverToWordChoice();
  void onClose() override;

  interScoreParams params_;
  bool canShowInterScoreAds_ = false;
  int adsTimer_ = 4;
  bool showingReward_ = false;

  Group countdown_;
  Text gameTimeText_;
  Text gameendsinText_;
  Text closeAdsText_;
  std::unique_ptr<results::Ranking> ranking_;
  std::unique_ptr<results::Appreciations> appreciations_;
  std::shared_ptr<spineCustom> showScoreAnim_;
};

}  // namespace quibbel
