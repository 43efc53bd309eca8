// What hints, time extensions and paid words have in common: they cost power-ups.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace quibbel {
class Config;
class Json;
}  // namespace quibbel

namespace quibbel::game {

inline constexpr const char* kCannotAfford = "You don't have enough powerups to purchase this item";
inline constexpr const char* kOutOfPowerUps = "Oops! You don't have enough powerups!";

/// Stores whichever of the rewards, the coins and the power-ups a reply carries.
void storeTotals(Config& config, const Json& reply);
/// The message box that says, in one of the two ways above, that the player cannot pay.
void showNotEnough(Config& config, const std::string& text, Callback okFun = {});

}  // namespace quibbel::game
