// Holds one platform WebSocket client at a time, and turns its events into callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/io/network.h"
#include "net/protocol_config.h"

namespace quibbel::net {

struct Endpoint {
  std::string host;
  int port = 0;
  /// Whether to connect through TLS.
  bool secure = false;

  bool isComplete() const { return !host.empty() && port > 0 && port <= 65535; }
};

struct SocketCallbacks {
  Callback onOpen;
  WebSocketClient::Listener onMessage;
  WebSocketClient::Listener onClose;
  WebSocketClient::Listener onError;
};

class WebSocket {
 public:
  enum class State { closed, open, failed, cleaned };

  WebSocket(ProtocolConfig& protocol, SocketCallbacks callbacks);

  State getCurrentState() const { return currState_; }

  /// Does nothing while open. A client that is replaced is closed, and not heard from again.
  void connect(const Endpoint& address);
  void send(const std::string& text);
  /// Asks the client to close; the close is reported later.
  void disconnect();
  /// Closes the client without a report.
  void clean();

 private:
  void onEvent(const WebSocketEvent& event);

  ProtocolConfig& protocol_;
  SocketCallbacks callbacks_;
  std::unique_ptr<WebSocketClient> socket_;
  State currState_ = State::closed;
};

}  // namespace quibbel::net
