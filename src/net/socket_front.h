// The socket as the connection handler sees it: it connects directly, or wherever a gate server
// says.
#pragma once

#include <string>

#include "net/gate_connecter.h"
#include "net/web_socket.h"

namespace quibbel::net {

class SocketFront {
 public:
  SocketFront(ProtocolConfig& protocol, SocketCallbacks listener);

  /// With `useGate` the address is that of the gate.
  void connect(const Endpoint& address, bool useGate);
  /// The game server that is being connected, or is connected.
  const Endpoint& address() const { return address_; }

  void send(const std::string& text) { socketWrapper_.send(text); }
  void disconnect() { socketWrapper_.disconnect(); }
  std::size_t handleArrived(double forMilliseconds) {
    return socketWrapper_.handleArrived(forMilliseconds);
  }
  bool mayHaveUnread() const { return socketWrapper_.mayHaveUnread(); }
  /// Closes both connections; nothing is reported afterwards.
  void clean();

 private:
  void connectToServer(const Endpoint& address);
  void onOpen();
  void onClose(const WebSocketEvent& close);

  ProtocolConfig& protocol_;
  SocketCallbacks listener_;
  Endpoint address_;
  GateConnecter gateConnecter_;
  WebSocket socketWrapper_;
};

}  // namespace quibbel::net
