// Registered accounts: sign-up, login, the name that others see, and whose progress is kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/actor.h"
#include "server/core/limits.h"

namespace quibbel::server {

class Duels;
class Entry;

class Logins : public Actor {
 public:
  Logins(Context& context, const Entry& entry, Duels& duels);

  /// The account's password has been set anew by its owner, so what was guessed at it before is
  /// forgotten.
  void passwordChanged(const std::string& uid);

 private:
  Json signUp(const Request& request);
  Json finishSignUp(Client& client, const std::string& guestUid, const std::string& name,
                    const std::string& email, const Json& sealed);
  /// The reply that turns the sign-up down, if any.
  std::optional<Json> refuseSignUp(const std::string& guest, const std::string& name,
                                   const std::string& email);
  Json logIn(const Request& request);
  /// Whether a login of this client at this account must wait.
  bool isHeldBack(const Client& client, const std::string& uid, double now);
  Json finishLogIn(Client& client, const std::string& uid, const Json& sealed, bool fits);
  /// Whether the account has logged in or signed up from the network address.
  bool isKnownAt(const std::string& uid, const std::string& address);
  void rememberAddress(const std::string& uid, const std::string& address);
  /// The keys of `failures_` that a login of this client at this account counts under.
  static std::vector<std::string> failureKeys(const Client& client, const std::string& uid);
  Json giveName(const Request& request);
  Json replaceProgress(const Request& request);

  /// Whether any account but `uid` goes by the name or logs in with it, in whatever letter case.
  bool isTaken(const std::string& name, const std::string& uid);

  const Entry& entry_;
  Duels& duels_;
  /// Failed logins, by account and address and by connection, and by account alone. A try counts
  /// as failed until it has succeeded, so that many sent at once are held back too.
  Backoff failures_;
  RateLimit accountFailures_;
  PeerLimit signUps_;
};

}  // namespace quibbel::server
