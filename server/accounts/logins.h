// Registered accounts: sign-up, login, the name that others see, and whose progress is kept.
#pragma once

#include <map>
#include <memory>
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
  /// Whether a login that counts under these keys must wait.
  bool isHeldBack(const std::vector<std::string>& keys, const std::string& uid, bool isKnown,
                  const std::string& host, double now);
  Json finishLogIn(Client& client, const std::string& uid, const std::string& device,
                   const std::vector<std::string>& keys, const Json& sealed, bool fits);
  /// How many logins under way count under the key once their passwords have been checked.
  int checking(const std::string& key) const;
  /// Whether the account has logged in or signed up from the network address.
  bool isKnownAt(const std::string& uid, const std::string& host);
  /// Whether the connection acts as the account, or as a guest that has logged into it or signed
  /// up as it: the owner's own device, which has shown that guest's key.
  bool isKnownDevice(const std::string& uid, const std::string& device);
  /// Remembers where the account has logged in or signed up: the address and the device.
  void rememberPlace(const std::string& uid, const std::string& host, const std::string& device);
  /// The keys of `failures_` that a login of this client at this account counts under: a known
  /// device's own, or the whole address's.
  static std::vector<std::string> failureKeys(const Client& client, const std::string& uid,
                                              bool isKnown);
  Json giveName(const Request& request);
  Json replaceProgress(const Request& request);

  /// Whether any account but `uid` goes by the name or logs in with it, in whatever letter case.
  bool isTaken(const std::string& name, const std::string& uid);

  const Entry& entry_;
  Duels& duels_;
  /// Failed logins, by account and address (or known device) and by connection, and by account
  /// alone. A try counts once its password has been checked; until then it is in `checking_`, so
  /// that many sent at once are held back too.
  Backoff failures_;
  RateLimit accountFailures_;
  std::shared_ptr<std::map<std::string, int>> checking_ =
      std::make_shared<std::map<std::string, int>>();
  PeerLimit signUps_;
  /// Sign-ups answered that the address or the name is taken.
  PeerLimit takenAnswers_;
};

}  // namespace quibbel::server
