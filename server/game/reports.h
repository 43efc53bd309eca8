// Players' reports of one another. The latest of each reporter are kept for whoever runs the
// server to read, and a player whom several people have reported is warned at the next start.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class Reports : public Actor {
 public:
  explicit Reports(Context& context);

 private:
  Json report(const Request& request);
  void keep(const std::string& reporter, const std::string& reported, const std::string& text);
  int reportersOf(const std::string& uid);
};

}  // namespace quibbel::server
