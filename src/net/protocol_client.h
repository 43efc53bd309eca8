// Talks to one game server over one WebSocket: requests and notifies go out, and pushes and the
// connection's events reach its listeners through the shared emitter. The emitter holds one
// listener for each name, so an old client must be cleaned before the next is built.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "net/connection_handler.h"

namespace quibbel::net {

class ProtocolClient {
 public:
  using Listeners = std::map<std::string, EventEmitter::Listener>;

  /// Registers the listeners; it does not connect.
  ProtocolClient(ProtocolConfig& protocol, ConnectOptions options, Listeners listeners);

  void connect();
  /// A later `connect` reaches the same server.
  void disconnect() { connectionHandler_.disconnect(); }
  /// Handles what has arrived, for at most this many milliseconds of work time, and answers how
  /// much still waits.
  std::size_t handleArrived(double forMilliseconds) {
    return connectionHandler_.handleArrived(forMilliseconds);
  }
  bool mayHaveUnread() const { return connectionHandler_.mayHaveUnread(); }
  /// Ends the client for good, dropping what waits. Its listeners hear one last DISCONNECT.
  void clean();

  ConnectionState getConnectionState() const { return connectionHandler_.getConnectionState(); }
  /// Whether the socket is open, handshake or no.
  bool isConnected() const { return getConnectionState() == ConnectionState::open; }

  /// A call without a route or a body, or made while not connected, is logged and dropped.
  void request(std::string_view route, const Json& body, ReplyCallback callback = {});
  void notify(std::string_view route, const Json& body);

 private:
  ConnectionCallbacks::Report raising(const char* eventName);
  void send(Message::Type type, std::string_view route, const Json& body, ReplyCallback callback);

  ProtocolConfig& protocol_;
  ConnectOptions options_;
  Listeners callBacks_;
  ConnectionHandler connectionHandler_;
  bool cleaned_ = false;
};

}  // namespace quibbel::net
