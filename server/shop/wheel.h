// The daily wheel: chooses and pays the prize of each spin. Every daily reward brings three spins.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class DailyReward;

class Wheel : public Actor {
 public:
  Wheel(Context& context, DailyReward& dailyReward);

 private:
  Json spin(const Request& request);
  void renewSpins(const Account& account);
};

}  // namespace quibbel::server
