// The signalling of voice chat. The talk itself goes from member to member; the server only pairs
// up those of a party who are in its voice room, and passes their signals on.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/core/actor.h"
#include "server/core/limits.h"

namespace quibbel::server {

class Parties;

class VoiceRooms : public Actor {
 public:
  VoiceRooms(Context& context, Parties& parties);

 private:
  Json connect(const Request& request);
  Json hangUp(const Request& request);
  Json relay(const Request& request);

  void remove(const std::string& uid);
  std::vector<std::string> membersOf(const std::string& room) const;
  void respond(const std::string& uid, const std::string& other, bool isInitiator);
  void send(const std::string& uid, Json data);

  Parties& parties_;
  /// The party in whose voice room a player is.
  std::map<std::string, std::string> roomOf_;
  std::int64_t lastCall_ = 0;
  /// What each member passes on to another, whose backlog would otherwise fill with it.
  Allowance signals_;
};

}  // namespace quibbel::server
