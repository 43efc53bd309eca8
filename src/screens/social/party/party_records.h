// The records that the server sends about a party.
#pragma once

#include <string>

#include "engine/base/json.h"

namespace quibbel {

struct partyMember {
  /// Reads an entry of a roster, or the body of a join push.
  static partyMember fromJson(const Json& entry);

  std::string uid;
  /// The member's id in the voice service.
  std::string id;
  /// The party's room.
  Json rid;
  std::string name;
  /// The avatar to draw: the server's `newCurrentAvatar` when it sent one.
  std::string currentAvatar;
  std::string picture;
  std::string currentTitle;
  bool isSubscribed = false;
  int trophies = 0;
  int coins = 0;
  int level = 0;
};

/// What follows the name in the two notices of the chat.
inline constexpr const char* kJoinedParty = " has joined the party";
inline constexpr const char* kLeftParty = " has left the party!";

struct partyChatMessage {
  static partyChatMessage fromJson(const Json& push);

  /// The sender.
  std::string uid;
  std::string fromUserName;
  /// The sender's avatar.
  std::string fA;
  std::string msg;
  /// The text is a notice that the sender has joined or left.
  bool leftOrJoined = false;
};

}  // namespace quibbel
