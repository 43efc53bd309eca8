// The messages with which one player asks another into a party.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace quibbel {

class Config;

namespace party {

/// The receiver is asked first.
inline constexpr std::string_view kInvite = "Invite";
/// The receiver has asked for this in the public chat, and comes in without a question.
inline constexpr std::string_view kDirectJoin = "dirjoin";
/// Follows the name of a player who cannot come.
inline constexpr std::string_view kAlreadyInGame = "already in Game";

void sendInvitation(Config& config, std::string_view msg, const std::string& friendUid,
                    const Json& rid);

}  // namespace party
}  // namespace quibbel
