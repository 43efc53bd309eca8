#include "server/core/clients.h"

#include <algorithm>
#include <utility>

namespace quibbel::server {

void Clients::push(const std::string& uid, const Json& body, const std::string& route) {
  if (uid.empty()) return;
  for (const auto& [id, client] : clients_) {
    if (client.uid == uid) pushes_.push_back({.to = id, .route = route, .body = body});
  }
}

void Clients::pushToOthers(const std::string& uid, ConnectionId except, const Json& body,
                           const std::string& route) {
  const auto from = static_cast<std::ptrdiff_t>(pushes_.size());
  push(uid, body, route);
  const auto kept = std::remove_if(pushes_.begin() + from, pushes_.end(),
                                   [&](const Push& push) { return push.to == except; });
  pushes_.erase(kept, pushes_.end());
}

bool Clients::isOnline(const std::string& uid) const { return firstOf(uid) != nullptr; }

std::set<std::string> Clients::online() const {
  std::set<std::string> uids;
  for (const auto& [id, client] : clients_) uids.insert(client.uid);
  uids.erase("");
  return uids;
}

std::string Clients::originOf(const std::string& uid) const {
  const Client* client = firstOf(uid);
  return client != nullptr ? client->origin : "";
}

Client& Clients::add(std::string origin) {
  const ConnectionId id = ++lastId_;
  return clients_[id] = {.id = id, .origin = std::move(origin)};
}

void Clients::bind(Client& client, const std::string& uid) {
  if (client.uid == uid) return;
  const bool arrives = !isOnline(uid);
  const std::string previous = std::exchange(client.uid, uid);
  if (!previous.empty() && !isOnline(previous)) disconnected.emit(previous);
  if (!uid.empty()) (arrives ? connected : doubted).emit(uid);
}

void Clients::letGo(const std::string& uid) {
  for (auto& [id, client] : clients_) {
    client.proved.erase(uid);
    if (client.claimed == uid) client.claimed.clear();
    if (client.uid == uid) bind(client, "");
  }
}

std::vector<Push> Clients::takePushes() { return std::exchange(pushes_, {}); }

const Client* Clients::firstOf(const std::string& uid) const {
  if (uid.empty()) return nullptr;
  for (const auto& [id, client] : clients_) {
    if (client.uid == uid) return &client;
  }
  return nullptr;
}

}  // namespace quibbel::server
