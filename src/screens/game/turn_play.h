// The course of a turn-based turn on the game screen, from its start overlay to its result: the
// replay of the recorded drawing, and the check of the word on the letter tiles.
#pragma once

#include <memory>
#include <string>

#include "core/screen.h"
#include "screens/game/letter_tiles.h"
#include "screens/game/round_setup.h"
#include "screens/turns/ad_hint.h"
#include "screens/turns/turn_exits.h"

namespace quibbel {
class gameClass;
struct EditEvent;
}  // namespace quibbel

namespace quibbel::game {

class Round;
class TurnHeader;

class TurnPlay : public Component {
 public:
  /// It closes with `round`.
  TurnPlay(Config& config, gameClass& game, Round& round);

  /// Runs once the round has been built.
  void start();
  /// Hears the typing into the hidden guess field.
  void onEdit(const EditEvent& event);
  void placeHint(int position, const std::string& letter) { tiles_->placeHint(position, letter); }
  void watchAdForHint() { adHint_.watch(); }

 private:
  const PlayerDetails& opponent() const;
  std::string opponentName() const;
  int roundNumber() const;
  void wordToGuessForTurnBased();
  void beforeDrawOrGuess(Callback then);
  void showControls(bool shown);
  void beginGuessing();
  void beginWatching();
  void showMydrawingGuessedAnim();
  void showVerdict(Verdict verdict);
  void acceptWord();
  void rejectWord();
  void openResult(bool guessed, int coinsReward, const std::string& word);

  void send();
  void giveUp();
  void guessLater();

  gameClass& game_;
  Round& round_;
  const RoundSetup& setup_;
  std::shared_ptr<TurnHeader> header_;
  /// Null for the drawer.
  std::shared_ptr<LetterTiles> tiles_;
  turns::TurnExits exits_;
  turns::AdHint adHint_;
  Timer pending_;
};

}  // namespace quibbel::game
