// The power-ups that a player can claim once a day.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class DailyReward : public Actor {
 public:
  explicit DailyReward(Context& context);

  /// Carries the account that has just been paid, for whatever else begins anew with the reward.
  Signal<Account&> claimed;

 private:
  Json claim(const Request& request);
};

}  // namespace quibbel::server
