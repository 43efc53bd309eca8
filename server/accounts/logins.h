// Registered accounts: sign-up, login, the name that others see, and whose progress is kept.
#pragma once

#include <string>

#include "server/core/actor.h"

namespace quibbel::server {

class Duels;
class Entry;
class Recovery;

class Logins : public Actor {
 public:
  Logins(Context& context, const Entry& entry, Recovery& recovery, Duels& duels);

 private:
  Json signUp(const Request& request);
  Json logIn(const Request& request);
  Json giveName(const Request& request);
  Json replaceProgress(const Request& request);

  /// Whether any account but `uid` goes by the name or logs in with it, in whatever letter case.
  bool isTaken(const std::string& name, const std::string& uid);

  const Entry& entry_;
  Recovery& recovery_;
  Duels& duels_;
};

}  // namespace quibbel::server
