// How a connection comes to act as an account: entry, new guests, upgrades and switching.
#pragma once

#include <map>
#include <string>

#include "server/core/actor.h"
#include "server/core/limits.h"

namespace quibbel::server {

class Entry : public Actor {
 public:
  explicit Entry(Context& context);

  /// Lets whoever names `userName` of the first edition take over an account, answered with the
  /// fields of `outcome`. The request carries no proof, so nothing is offered unless it is set
  /// here.
  void offerUpgrade(const std::string& userName, const std::string& uid,
                    Json outcome = Json::object({{"isPresent", true}}));
  /// Whether an upgrade to this account lets the player choose that name.
  bool offersName(const std::string& uid, const std::string& name) const;

 private:
  Json enter(const Request& request);
  Json reconnect(const Request& request);
  Json switchAccount(const Request& request);
  Json createGuest(const Request& request);
  Json upgrade(const Request& request);
  Json storeToken(const Request& request);

  std::map<std::string, Json> upgrades_;
  /// A device makes a guest once, and again only when its key has been lost.
  PeerLimit guests_;
};

/// Hands an account to the connection: adds `uid` and a new key `sK` to the reply and allows the
/// switch. Each key given out goes on opening the account, so its other devices keep theirs.
Json handOver(Accounts& accounts, const Account& account, Client& client, Json reply = {});

}  // namespace quibbel::server
