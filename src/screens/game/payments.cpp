/*
 * Stores what a reply says the player now owns, and tells a player who cannot pay. Both functions
 * work on the Config they are given and keep no state.
 */
#include "screens/game/payments.h"

#include "data/profile_manager.h"
#include "screens/popups/popupui_class.h"

namespace quibbel::game {

// If the reply has neither spelling of the power-ups key, the lookup falls back to
// "totalPowerUps".
void storeTotals(Config& config, const Json& reply) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  profile.setRewards(reply["rewards"]);
  profile.setCoinsCount(reply["totalCoins"]);
  // The hint route spells the key differently from the others.
  profile.setPowerUps(reply[reply.has("totalPowerups") ? "totalPowerups" : "totalPowerUps"]);
}

void showNotEnough(Config& config, const std::string& text, Callback okFun) {
  popupuiClass::replace(config)->okpopup({.headLinetext = "",
                                          .text = text,
                                          .FontSize_text = 60,
                                          .okFun = std::move(okFun),
                                          .msgg = "not_enough_coins"});
}

}  // namespace quibbel::game
