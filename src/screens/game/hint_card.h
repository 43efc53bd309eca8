// The card that shows the clue to the word that is being guessed.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace quibbel {

class popupuiClass;

struct hintPopupParams {
  /// In the display language.
  std::string text;
  /// Runs after the card has closed.
  Callback callBack;
};

void showHintPopup(popupuiClass& popup, const hintPopupParams& params);

}  // namespace quibbel
