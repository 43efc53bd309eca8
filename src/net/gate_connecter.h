// Asks a gate server, over a short connection of its own, which game server to use.
#pragma once

#include <functional>
#include <string>

#include "net/web_socket.h"

namespace quibbel::net {

class GateConnecter {
 public:
  /// Gets an incomplete address when the gate's connection ends without an answer.
  using Answer = std::function<void(const Endpoint&)>;

  explicit GateConnecter(ProtocolConfig& protocol);

  /// The gate is never reached through TLS. Without its host and port `answer` is never called.
  void getHostAddress(Answer answer, const std::string& gateHost, int gatePort);
  void clean();

 private:
  void sendHandshake();
  void onMessage(const WebSocketEvent& message);
  void sendQuery();
  void parseTheHost(ByteView body);
  void finish(std::string_view logLine, const Endpoint& address = {});

  ProtocolConfig& protocol_;
  WebSocket webSocket_;
  Answer callback_;
};

}  // namespace quibbel::net
