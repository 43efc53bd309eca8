// The game's use of the protocol client: it enters the server after every handshake, and turns the
// protocol's events into connection events.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/time/owner.h"
#include "net/listener_set.h"
#include "net/protocol_client.h"

namespace quibbel {
struct AppGlobals;
}

namespace quibbel::net {

struct ConnectionClientParams {
  Endpoint server;
  /// Asked at every entry; it answers an empty text when there is no id.
  std::function<std::string()> getUserID;
  /// Asked with the id; the key goes with it, so that the connection acts as the account at once.
  std::function<std::string()> getSecretKey;
  std::function<void(ConnectionEvent, const Json& data)> onEvent;
};

class ConnectionClient : private Owner {
 public:
  ConnectionClient(ProtocolConfig& protocol, const AppGlobals& globals,
                   ConnectionClientParams params);

  /// Does nothing while the socket is open.
  void connect();
  /// Closes the socket; a later `connect` reaches the same server.
  void destroy() { protocolClient_.disconnect(); }
  void clean() { protocolClient_.clean(); }
  std::size_t handleArrived(double forMilliseconds) {
    return protocolClient_.handleArrived(forMilliseconds);
  }
  bool mayHaveUnread() const { return protocolClient_.mayHaveUnread(); }

  bool isSocketOpen() const { return protocolClient_.isConnected(); }
  /// Whether the entry request has been answered on the open socket, even by a refusal.
  bool isConnected() const { return isSocketOpen() && isInLobby_; }
  /// Rooms are followed by the screens, not here.
  bool isInRoom() const { return false; }

  void request(std::string_view route, const Json& body, ReplyCallback callback);
  void notify(std::string_view route, const Json& body) { protocolClient_.notify(route, body); }

  void joinRandomRoom(Json options, ReplyCallback callback);
  void findTurnBasedPlayer(Json options, ReplyCallback callback);
  void createRoom(const Json& options, ReplyCallback callback);
  void joinRoom(const std::string& rid, const Json& options, ReplyCallback callback);
  void leaveRoom();

 private:
  ProtocolClient::Listeners listeners();
  void enter();
  void requestMatch(std::string_view route, Json options, ReplyCallback callback);

  const AppGlobals& globals_;
  ConnectionClientParams params_;
  bool isInLobby_ = false;
  ProtocolClient protocolClient_;
};

}  // namespace quibbel::net
