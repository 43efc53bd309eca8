// The public chat: canned posts for everybody who is online, and the answers to those that ask for
// a party.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "server/core/actor.h"

namespace quibbel::server {

class Parties;
class Rooms;

class PublicChat : public Actor {
 public:
  PublicChat(Context& context, Rooms& rooms, Parties& parties);

 private:
  Json post(const Request& request);
  Json answer(const Request& request);
  /// `joinParty`, and the `rid` that goes with it.
  Json outcomeFor(const std::string& poster, const std::string& answerer, bool inviteMe) const;

  Rooms& rooms_;
  Parties& parties_;
  /// Who has posted which phrase. An answer takes the poster into a party unasked, so it must
  /// answer something that was really said.
  std::set<std::pair<std::string, int>> posted_;
};

}  // namespace quibbel::server
