// The cards that ask for a rating in the store, or for feedback. This edition opens none of them.
#pragma once

#include "engine/base/callback.h"

namespace quibbel {

class popupuiClass;

struct ratingParams {
  /// Runs when a button has closed the last card.
  Callback callBack;
};

/// YES leads to the first of the two cards below, and NO to the second.
void areYouEnjoyingPopup(popupuiClass& popup, const ratingParams& params = {});
/// These two draw into a fresh pop-up in place of the current one; destroying `popup` closes it.
void yesEnjoyingRateUs(popupuiClass& popup, const ratingParams& params = {});
void notEnjoyingSendFeedback(popupuiClass& popup, const ratingParams& params = {});

/// The request for a rating on its own.
void rateUs(popupuiClass& popup, const ratingParams& params = {});

}  // namespace quibbel
