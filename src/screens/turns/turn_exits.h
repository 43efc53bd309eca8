// The ways out of a turn-based turn, other than guessing the word: sending the drawing, giving up
// and guessing later. Each asks first.
#pragma once

#include <memory>

#include "core/screen.h"

namespace quibbel {
class gameClass;
class Json;
struct AdReport;
}  // namespace quibbel

namespace quibbel::turns {

class Prompt;

class TurnExits : public Component {
 public:
  TurnExits(Config& config, Owner& turn, gameClass& game);

  void sendDrawing();
  /// `onGivenUp` runs once the server has accepted it.
  void giveUpPopup(Callback onGivenUp);
  void guessLater();

 private:
  /// Takes the place of the one that is open.
  Prompt& newPrompt();
  void backToGuessing();
  void backToList();
  void requestGiveUp(const Callback& onGivenUp);

  void submit();
  void onNotSubmitted();
  void onSubmitted(const Json& reply);
  void onInterstitialOver(const AdReport& report);
  void drawingSentPopup();
  void share();
  void offerAndLeave();

  gameClass& game_;
  std::shared_ptr<Prompt> prompt_;
};

}  // namespace quibbel::turns
