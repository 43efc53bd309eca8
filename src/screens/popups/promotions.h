// The cards that advertise signing in, and the maker's other game. This edition shows neither.
#pragma once

#include "engine/base/callback.h"

namespace quibbel {

class popupuiClass;

/// `callBack` runs when the cross has closed the card.
void loginPopUp(popupuiClass& popup, Callback callBack = {});
/// Given `onComplete`, this only calls it.
void lumbroPopUp(popupuiClass& popup, const Callback& onComplete = {});

}  // namespace quibbel
