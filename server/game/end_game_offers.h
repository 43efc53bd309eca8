// What a rewarded ad can add to a finished real-time game. Each of the two is granted once a game.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class EndGameOffers : public Actor {
 public:
  explicit EndGameOffers(Context& context);

 private:
  Json doubleWinnings(const Request& request);
  Json claimPrize(const Request& request);
};

}  // namespace quibbel::server
