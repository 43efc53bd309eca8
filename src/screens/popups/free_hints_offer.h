// The offer before a real-time game: watch an ad, and start with five free hints.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace quibbel {

class popupuiClass;

/// `onDone` runs at most once: when the hints have been granted or declined, or at once when the
/// remote rule switches the offer off. `place` is for the analytics.
void get5FreeHintsPopup(popupuiClass& popup, const std::string& place, Callback onDone);

}  // namespace quibbel
