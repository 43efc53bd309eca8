// The word choice of a turn-based turn: three words of rising difficulty, and a paid swap for three
// others. It has no countdown.
#pragma once

#include <array>
#include <string>

#include "core/screen.h"
#include "screens/turns/turn_params.h"
#include "ui/factories.h"

namespace quibbel {
class swapWordClass;
}

namespace quibbel::turns {

class TurnChoice : public Component {
 public:
  /// The origin of `board` is the middle of the screen's frame.
  TurnChoice(Config& config, swapWordClass& screen, const Group& board,
             const turnChoiceParams& params);

 private:
  static constexpr int kLevels = 3;

  void addTop();
  void addWordButton(int level);
  void addSwapButton();
  void showWords(std::array<std::string, kLevels> words);

  void goBack();
  void choose(int level);
  void onChosen(const Json& reply);
  void lockWords();
  void swap();
  void onSwapped(const Json& reply);

  swapWordClass& screen_;
  turnChoiceParams params_;
  Texture atlas_;
  Group board_;
  /// In English and in lower case.
  std::array<std::string, kLevels> words_;
  std::array<Text, kLevels> wordTexts_;
  std::array<TextButton, kLevels> wordButtons_;
};

}  // namespace quibbel::turns
