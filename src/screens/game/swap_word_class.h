// The word choice: the screen on which a drawer takes the free word, or pays for another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/screen.h"
#include "engine/base/json.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/texture_manager.h"

namespace quibbel {

struct receivedParams;
struct turnChoiceParams;

class swapWordClass : public Screen {
 public:
  /// Makes the current word choice, still empty. An earlier one stays on screen.
  static std::shared_ptr<swapWordClass> new_(Config& config, const Group& parent);
  static std::shared_ptr<swapWordClass> getInstance(Config& config);

  swapWordClass(Config& config, const Group& parent);

  /// Builds the real-time choice from the server's offer.
  void create(const Json& push);
  void createTurnBased(const turnChoiceParams& params);
  /// Closes this and enters the game scene, for a turn-based turn of any kind.
  void changeScene(const receivedParams& allDetails, const std::string& drawWord);

  /// One step of the countdown. Below 1 no choice is taken any more.
  void timerFunction(int seconds);
  void refreshPowerUpValue() const;
  /// Plays the "your turn" animation until the choice is removed.
  void yourTurnToDrawAnim(Point at, double scale = 1);

  void HideSwapWordClass() const { group_.setVisible(false); }
  void ShowSwapWordClass() const { group_.setVisible(true); }
  void removeAll() { close(); }

 private:
  struct PaidWord;

  /// Covers the screen, and shows `frame` with the player's power-ups over it.
  void addBoard(std::string_view frame);
  void addFreeWord(const std::string& word);
  void addPaidWord(const PaidWord& offer, bool affordable);
  void addPrice(const Group& face, int price);
  void addWord(const Group& face, const std::string& word);
  void addCountdown();
  bool hasFreeSwaps() const;
  /// Sends a choice. Any reply, a refusal or an error included, locks the words.
  void choose(Json request);

  Texture atlas_;
  /// The frame's layer, whose origin is its centre.
  Group board_;
  bool canPress_ = false;
  std::vector<Button> choices_;
  Text powerUpsCountTxt_;
  Text startsInTime_;
};

}  // namespace quibbel
