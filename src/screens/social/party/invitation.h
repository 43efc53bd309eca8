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

/// A direct join opens the microphone without a question, so it is honoured only as the answer to
/// this: the player's last request from the public chat.
class DirectJoinRequest {
 public:
  explicit DirectJoinRequest(Config& config) : config_(config) {}

  void make(const std::string& poster);
  /// Whether the player has asked this sender a moment ago. A request is good for one answer.
  bool take(const std::string& sender);

 private:
  Config& config_;
  std::string poster_;
  double deadline_ = 0;
};

}  // namespace party
}  // namespace quibbel
