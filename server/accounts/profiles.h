// What a player changes about their own profile: avatar, frame and a warning once read.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class Profiles : public Actor {
 public:
  explicit Profiles(Context& context);

 private:
  Json changeAvatar(const Request& request);
  Json changeFrame(const Request& request);
  Json clearWarning(const Request& request);
};

}  // namespace quibbel::server
