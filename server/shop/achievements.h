// Pays each level of an achievement once, when the player's statistics have reached its goal.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class Achievements : public Actor {
 public:
  explicit Achievements(Context& context);

 private:
  Json claim(const Request& request);
  /// Sharing happens on the device, so this one count is taken on the client's word.
  Json countShare(const Request& request);
};

}  // namespace quibbel::server
