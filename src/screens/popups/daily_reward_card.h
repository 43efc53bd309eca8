// The card on which the day's power-ups are collected.
#pragma once

#include <functional>

#include "engine/base/json.h"

namespace quibbel {

class popupuiClass;

/// `params` is the body of the claim; its `noPowerUps` is the number on the card. `onDone` runs
/// when the server has answered, just before the card closes.
void createDailyRewardPopUp(popupuiClass& popup, Json params,
                            std::function<void(bool gotLives)> onDone = {});

}  // namespace quibbel
