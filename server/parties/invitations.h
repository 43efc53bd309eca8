// Carries invitations into a party, and the word that a player is too busy to come, between
// friends.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class Parties;

class Invitations : public Actor {
 public:
  Invitations(Context& context, Parties& parties);

 private:
  Json relay(const Request& request);

  Parties& parties_;
};

}  // namespace quibbel::server
