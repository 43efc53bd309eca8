// The show with which a reward arrives in one of the main menu's counters.
#pragma once

namespace quibbel {
class Config;
}

namespace quibbel::hub {

/// Counts the power-ups up to the stored number, or the coins up to `amount` more than are stored.
/// Without the main-menu panel nothing happens.
void creditCounter(Config& config, int amount, bool hearts);

}  // namespace quibbel::hub
