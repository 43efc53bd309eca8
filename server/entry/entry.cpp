/*
 * Moves a connection from knowing nothing to acting as an account. Naming an account in enter only
 * makes a claim, which a key must prove. A new guest or an upgrade is handed over with a fresh
 * key, which puts the account among those proved for the client but does not bind the connection
 * to it. switchAccount then does the binding, and accepts only the current account or a proved
 * one.
 */
#include "server/entry/entry.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace quibbel::server {
namespace {

constexpr int kLongestToken = 512;
// In milliseconds: 3600000.
constexpr double kHour = 60 * 60 * 1000;
constexpr int kGuestsByConnection = 10;
/// Enough for a room full of devices behind one router.
constexpr int kGuestsByAddress = 100;

}  // namespace

Json handOver(Accounts& accounts, const Account& account, Client& client, Json reply) {
  client.proved.insert(account.uid);
  client.entered = true;
  reply.set("uid", account.uid).set("sK", accounts.issueKey(account.uid));
  return reply;
}

// The entry routes are open to anyone because the connection may not act as an account yet.
// Storing a token needs one, since it is written to the sender's account.
Entry::Entry(Context& context)
    : Actor(context), guests_(kGuestsByConnection, kGuestsByAddress, kHour) {
  route("connector.entryHandler.entry", Access::anyone, &Entry::enter);
  route("connector.entryHandler.reconnect", Access::anyone, &Entry::reconnect);
  route("connector.entryHandler.updateUID", Access::anyone, &Entry::switchAccount);
  route("connector.dataBaseHandler.createNewGuestUser", Access::anyone, &Entry::createGuest);
  route("connector.dataBaseHandler.updateQbl1User", Access::anyone, &Entry::upgrade);
  route("connector.dataBaseHandler.updateGuestToken", Access::player, &Entry::storeToken);
  route("connector.dataBaseHandler.updateNotificationToken", Access::player, &Entry::storeToken);
}

// There is one offer for each name, so a later one replaces the earlier. The uid is written into
// the outcome, where upgrade and offersName read it.
void Entry::offerUpgrade(const std::string& userName, const std::string& uid, Json outcome) {
  upgrades_[userName] = outcome.set("uid", uid);
}

bool Entry::offersName(const std::string& uid, const std::string& name) const {
  return std::ranges::any_of(upgrades_, [&](const auto& upgrade) {
    const Json& offer = upgrade.second;
    return offer["uid"] == uid && (offer["qbl1Name"] == name || offer["qbl2Name"] == name);
  });
}

/// An unknown id is let in without an account. If the client believes it has one, its first keyed
/// request tells it otherwise, and it starts afresh. A known id is only a claim: the connection
/// acts as that account once it shows the key, here or in a later request.
Json Entry::enter(const Request& request) {
  const Account* account = context_.accounts.find(request.body["uid"].asString());
  if (account == nullptr) return Json::object();
  if (!request.uid.empty() && request.uid != account->uid) throw Refusal("already entered");
  const std::string uid = account->uid;
  Json reply = Json::object({{"uid", uid}, {"details", publicDetails(*account)}});
  // The claim must be set before prove, which looks up the account by it. The result is not used:
  // without a valid key the reply is the same, and the connection stays without an account.
  request.client.claimed = uid;
  context_.routes.prove(request.client, request.body["sK"]);
  return reply;
}

Json Entry::reconnect(const Request& request) {
  Json reply = Json::object({{"go", true}});
  if (!request.uid.empty()) context_.reconnecting.emit(request, reply);
  return reply;
}

Json Entry::switchAccount(const Request& request) {
  const std::string uid = request.body["newUID"].asString();
  const bool allowed = uid == request.uid || request.client.proved.contains(uid);
  if (!allowed) throw Refusal("not your account");
  context_.clients.bind(request.client, context_.accounts.get(uid).uid);
  return Json::object({{"uid", uid}});
}

Json Entry::createGuest(const Request& request) {
  // The limit is taken before the account is made, so that a refused request creates none.
  guests_.take(request.client, runtime_.now(), "too many guests");
  return handOver(context_.accounts, context_.accounts.createGuest(), request.client);
}

Json Entry::upgrade(const Request& request) {
  const std::string userName = request.body["userName"].asString();
  if (userName.empty()) return Json::object({{"nameIsNil", true}});
  const auto offer = upgrades_.find(userName);
  if (offer == upgrades_.end()) return Json::object({{"userNotFound", true}});
  // The offer is copied into the reply, not removed, so the same name can be sent again and gets
  // another key.
  const Json& outcome = offer->second;
  return handOver(context_.accounts, context_.accounts.get(outcome["uid"].asString()),
                  request.client, outcome);
}

Json Entry::storeToken(const Request& request) {
  context_.accounts.edit(request.uid).pushToken =
      sub(request.body["token"].asString(), 1, kLongestToken);
  return Json::object();
}

}  // namespace quibbel::server
