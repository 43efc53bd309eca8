// When the daily reward is due, and the request that collects it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/json.h"

namespace quibbel {

class Component;
class Config;

/// The spins of the wheel that come with each daily reward.
inline constexpr int kSpinsPerDay = 3;

/// In whole seconds; 0 or less once the time has come.
std::int64_t secondsToDailyReward(Config& config);
/// True from the second after that.
bool isDailyRewardDue(Config& config);

/// Sends the claim with `body`. A reward that is granted is stored even if `owner` has closed by
/// then; no answer is told in a message box, and so is a refusal when `tellsRefusal`.
void claimDailyReward(Component& owner, Json body, std::function<void(bool granted)> onReply,
                      bool tellsRefusal = true);

}  // namespace quibbel
