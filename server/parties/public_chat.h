// The public chat: canned posts for everybody who is online, and the answers to those that ask for
// a party.
#pragma once

#include <cstdint>
#include <map>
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
  void forgetOldPosts();
  /// `joinParty`, and the `rid` that goes with it.
  Json outcomeFor(const std::string& poster, const std::string& answerer, bool inviteMe) const;

  Rooms& rooms_;
  Parties& parties_;
  /// When each player last posted each phrase. An answer takes the poster into a party unasked, so
  /// it must answer something that was really said, and not long ago.
  std::map<std::pair<std::string, int>, std::int64_t> posted_;
};

}  // namespace quibbel::server
