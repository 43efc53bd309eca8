#include "server/core/clients.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quibbel::server {
namespace {

/// A player's phone, tablet and a computer or two, with a window left open somewhere.
constexpr std::size_t kMostConnectionsByAccount = 5;

}  // namespace

void Clients::push(const std::string& uid, const Json& body, const std::string& route) {
  const auto found = byAccount_.find(uid);
  if (found == byAccount_.end()) return;
  addPush({found->second.begin(), found->second.end()}, body, route);
}

void Clients::pushToAllBut(const std::string& except, const Json& body, const std::string& route) {
  std::vector<ConnectionId> to;
  for (const auto& [uid, connections] : byAccount_) {
    if (uid != except) to.insert(to.end(), connections.begin(), connections.end());
  }
  if (!to.empty()) addPush(std::move(to), body, route);
}

void Clients::pushToOthers(const std::string& uid, ConnectionId except, const Json& body,
                           const std::string& route) {
  std::vector<ConnectionId> to = othersOf(uid, except);
  if (!to.empty()) addPush(std::move(to), body, route);
}

std::string Clients::originOf(const std::string& uid) const {
  const auto found = byAccount_.find(uid);
  return found != byAccount_.end() ? clients_.at(*found->second.begin()).origin : "";
}

Client& Clients::add(std::string origin) {
  const ConnectionId id = ++lastId_;
  return clients_[id] = {.id = id, .origin = std::move(origin)};
}

void Clients::bind(Client& client, const std::string& uid) {
  if (client.uid == uid) return;
  const bool arrives = !isOnline(uid);
  const std::string previous = std::exchange(client.uid, uid);
  forgetConnection(previous, client.id);
  if (!uid.empty()) byAccount_[uid].insert(client.id);
  if (!previous.empty()) released.emit(previous, client.id);
  if (!previous.empty() && !isOnline(previous)) disconnected.emit(previous);
  // Each connection of the account hears all that is sent to it, so it has only a few: the oldest
  // of the others that shows nothing to lose acts as no one from now on, and is closed. Its client
  // comes back at once and takes the place of the next, so only such ones take turns.
  if (!uid.empty() && byAccount_[uid].size() > kMostConnectionsByAccount) {
    const std::vector<ConnectionId> others = othersOf(uid, client.id);
    const auto idle = std::ranges::find_if(
        others, [&](ConnectionId id) { return !isShowingMore || !isShowingMore(id); });
    const ConnectionId oldest = idle != others.end() ? *idle : others.front();
    bind(clients_.at(oldest), "");
    hangUps_.push_back(oldest);
  }
  if (!uid.empty()) (arrives ? connected : doubted).emit(uid);
}

void Clients::letGo(const std::string& uid) {
  for (auto& [id, client] : clients_) {
    client.proved.erase(uid);
    if (client.claimed == uid) client.claimed.clear();
    if (client.uid == uid) bind(client, "");
  }
}

void Clients::remove(ConnectionId id) {
  const auto found = clients_.find(id);
  if (found == clients_.end()) return;
  forgetConnection(found->second.uid, id);
  clients_.erase(found);
}

std::vector<Push> Clients::takePushes() { return std::exchange(pushes_, {}); }

void Clients::hangUpOthers(const std::string& uid, ConnectionId except) {
  const std::vector<ConnectionId> others = othersOf(uid, except);
  hangUps_.insert(hangUps_.end(), others.begin(), others.end());
}

std::vector<ConnectionId> Clients::takeHangUps() { return std::exchange(hangUps_, {}); }

void Clients::addPush(std::vector<ConnectionId> to, const Json& body, const std::string& route) {
  pushes_.push_back({.to = std::move(to), .route = route, .body = body});
}

std::vector<ConnectionId> Clients::othersOf(const std::string& uid, ConnectionId except) const {
  std::vector<ConnectionId> others;
  const auto found = byAccount_.find(uid);
  if (found == byAccount_.end()) return others;
  std::ranges::copy_if(found->second, std::back_inserter(others),
                       [&](ConnectionId id) { return id != except; });
  return others;
}

void Clients::forgetConnection(const std::string& uid, ConnectionId id) {
  const auto found = byAccount_.find(uid);
  if (found != byAccount_.end() && found->second.erase(id) == 1 && found->second.empty()) {
    byAccount_.erase(found);
  }
}

}  // namespace quibbel::server
