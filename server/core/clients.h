// Who is connected, as which account, and the pushes that wait for the transaction's commit.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/time/signal.h"
#include "server/core/link.h"

namespace quibbel::server {

inline constexpr const char* kOnChat = "onChat";
inline constexpr const char* kOnActorJoin = "onActorJoin";
inline constexpr const char* kOnActorLeave = "onActorLeave";

struct Client {
  ConnectionId id = 0;
  std::string origin;
  /// The peer's network address, as limits count by it: see `addressKey`.
  std::string address;
  /// The peer's own address, whole: see `hostAddress`.
  std::string host;
  /// Whether it has acted as an account, or was given one, as every client does within seconds of
  /// its entry. Only such a connection keeps its place.
  bool entered = false;
  /// The account that it acts as; empty while it has none. It acts as one only once it has shown
  /// that account's key, or was just given it.
  std::string uid;
  /// The account that it named on entry, which it acts as once it shows that account's key.
  std::string claimed;
  /// The accounts that it was just given or has proved, and so may switch to.
  std::set<std::string> proved;
};

/// One body for one or more connections, which is written once for them all.
struct Push {
  std::vector<ConnectionId> to;
  std::string route;
  Json body;
};

class Clients {
 public:
  /// Reaches every connection of the account; for a player who is away it is lost.
  void push(const std::string& uid, const Json& body, const std::string& route = kOnChat);
  /// Reaches every connection that acts as an account, but those of `except`.
  void pushToAllBut(const std::string& except, const Json& body,
                    const std::string& route = kOnChat);
  /// As `push`, but leaves out the connection `except`, which knows already.
  void pushToOthers(const std::string& uid, ConnectionId except, const Json& body,
                    const std::string& route = kOnChat);
  bool isOnline(const std::string& uid) const { return byAccount_.contains(uid); }
  /// The connections that act as the account.
  std::vector<ConnectionId> connectionsOf(const std::string& uid) const { return othersOf(uid, 0); }
  /// Where the player reaches this server over HTTP; empty for one who is away.
  std::string originOf(const std::string& uid) const;

  Client& add(std::string origin);
  Client& at(ConnectionId id) { return clients_.at(id); }
  /// Makes the client act as an account, or as none.
  void bind(Client& client, const std::string& uid);
  /// Makes every connection that acts as the account act as none, and forgets that any was given
  /// it or has proved it, as when its keys no longer open it.
  void letGo(const std::string& uid);
  void remove(ConnectionId id);
  std::vector<Push> takePushes();
  /// Closes the account's connections but `except` once the pushes have gone, as a screen that one
  /// of them shows can no longer go on and the client leaves it when it connects again.
  void hangUpOthers(const std::string& uid, ConnectionId except);
  std::vector<ConnectionId> takeHangUps();

  /// An account has got its first connection, or lost its last one.
  Signal<const std::string&> connected;
  Signal<const std::string&> disconnected;
  /// A connection no longer acts as the account, as it has closed or switched: the account and the
  /// connection. It comes before `disconnected`.
  Signal<const std::string&, ConnectionId> released;
  /// A connection of the account fell silent or was followed by another without having closed, so
  /// nobody knows which of its pushes arrived.
  Signal<const std::string&> doubted;
  /// Whether the connection shows what the player would lose with it, as a room's lobby or game:
  /// where the account has too many, such a one gives way only when all the others do too.
  std::function<bool(ConnectionId)> isShowingMore;

 private:
  void addPush(std::vector<ConnectionId> to, const Json& body, const std::string& route);
  /// Takes the connection out of those that act as the account.
  void forgetConnection(const std::string& uid, ConnectionId id);
  /// The connections that act as the account, but `except`.
  std::vector<ConnectionId> othersOf(const std::string& uid, ConnectionId except) const;

  std::map<ConnectionId, Client> clients_;
  /// The connections that act as each account, which has an entry only while it has some.
  std::map<std::string, std::set<ConnectionId>> byAccount_;
  ConnectionId lastId_ = 0;
  std::vector<Push> pushes_;
  std::vector<ConnectionId> hangUps_;
};

}  // namespace quibbel::server
