// Registered accounts: sign-up, login, the name that others see, and whose progress is kept.
#pragma once

#include <string>

#include "server/core/actor.h"
#include "server/core/limits.h"

namespace quibbel::server {

class Duels;
class Entry;

class Logins : public Actor {
 public:
  Logins(Context& context, const Entry& entry, Duels& duels);

 private:
  Json signUp(const Request& request);
  Json logIn(const Request& request);
  Json finishLogIn(Client& client, const std::string& uid, bool fits);
  Json giveName(const Request& request);
  Json replaceProgress(const Request& request);

  /// Whether any account but `uid` goes by the name or logs in with it, in whatever letter case.
  bool isTaken(const std::string& name, const std::string& uid);

  const Entry& entry_;
  Duels& duels_;
  /// Failed logins, by account and by connection. A try counts as failed until it has succeeded,
  /// so that many sent at once are held back too.
  Backoff failures_;
};

}  // namespace quibbel::server
