// The listener set of normal play. For each push it decides which screens and which stored records
// are concerned; a push whose screen is not open is dropped.
#pragma once

#include <string>

#include "net/listener_set.h"

namespace quibbel {

class Config;

/// What the router's handlers know. The id and the flag are fixed when the router is installed.
struct PushContext {
  Config& config;
  std::string ownId;
  bool isInParty = false;
};

ListenerSet pushRouter(Config& config, bool isInParty);

}  // namespace quibbel
