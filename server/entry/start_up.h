// The fetches with which a client fills its profile: its details, its friends and its statistics.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class StartUp : public Actor {
 public:
  explicit StartUp(Context& context);

 private:
  Json details(const Request& request);
  Json friends(const Request& request);
  Json statistics(const Request& request);
};

}  // namespace quibbel::server
