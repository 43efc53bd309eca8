// The hints of one turn: their button, what pays for them, how many have been taken, and the clue
// that stands in for a letter where words are not spelt in Latin letters.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "screens/game/aid_button.h"
#include "screens/game/round_setup.h"

namespace quibbel::game {

struct HintsParams {
  AidPlace place;
  /// Gets a bought letter and its position in the displayed word, counted from 0.
  std::function<void(int position, const std::string& letter)> onLetter;
  /// Runs when the clue's card has closed.
  Callback onClueRead;
  /// The release of the watch-an-ad button.
  Callback onAdWanted;
};

class Hints : public Screen {
 public:
  Hints(Config& config, const RoundSetup& setup, HintsParams params);

  /// Counts letters that came some other way: from the server's clock, or before a reconnection.
  void countAtLeast(int taken);
  void stopSelling();
  /// Offers a hint for an ad to a turn-based guesser who cannot pay.
  void checkForFreeHintsAd();
  void createWatchAdsToGetHints();

  /// The body of the next hint request, without the field that says what pays for it.
  Json nextRequest() const;
  /// Counts and shows the hint of a reply that grants one.
  void grant(const Json& reply);

  const AidButton& button() const { return button_; }

 private:
  enum class Payment { temporaryHint, rewardHint, powerUps };

  static void charge(Config& config, Payment payment, const Json& reply);
  /// The free hints of one kind that no request is waiting to spend.
  int available(Payment payment) const;
  void refresh();
  void press();
  void buy(Payment payment);
  void settle(Payment payment);
  void onReply(const Json& reply);
  void refuse(const char* message);
  void showClue();

  RoundSetup setup_;
  HintsParams params_;
  AidButton button_;
  int count_ = 0;
  int limit_;
  /// The requests that wait for their reply. Nothing is taken or counted before it grants them.
  std::vector<Payment> pending_;
  bool soldOut_ = false;
  bool timeIsUp_ = false;
  bool offersAd_ = false;
  bool hintAlreadyShowed_ = false;
};

}  // namespace quibbel::game
