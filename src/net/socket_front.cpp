/*
 * Opens the game socket, either directly or at the address that a gate server answers with. Both
 * ways meet in `connectToServer`, which checks the address before the socket sees it. Messages and
 * errors pass straight to the listener, while opening and closing are logged first.
 */
#include "net/socket_front.h"

#include <fmt/format.h>

namespace quibbel::net {

// `listener_` must be declared before `socketWrapper_`, whose callbacks are taken from it here.
SocketFront::SocketFront(ProtocolConfig& protocol, SocketCallbacks listener)
    : protocol_(protocol),
      listener_(std::move(listener)),
      gateConnecter_(protocol),
      socketWrapper_(protocol, {.onOpen = [this] { onOpen(); },
                                .onMessage = listener_.onMessage,
                                .onClose = [this](const WebSocketEvent& close) { onClose(close); },
                                .onError = listener_.onError}) {}

void SocketFront::connect(const Endpoint& address, bool useGate) {
  if (!useGate) return connectToServer(address);
  // The gate's answer supplies host and port only; whether to use TLS is carried over from the
  // gate's own address.
  const auto answer = [this, secure = address.secure](const Endpoint& found) {
    connectToServer({.host = found.host, .port = found.port, .secure = secure});
  };
  gateConnecter_.getHostAddress(answer, address.host, address.port);
}

void SocketFront::clean() {
  gateConnecter_.clean();
  socketWrapper_.clean();
}

void SocketFront::connectToServer(const Endpoint& address) {
  if (!address.isComplete()) {
    protocol_.echo("FROM : SocketFront : Host and port not found!!");
    return callIfSet(listener_.onError, WebSocketEvent{.kind = WebSocketEvent::Kind::error});
  }
  protocol_.echo("FROM SocketFront : Connecting to the actual host..");
  // Set before connecting, since `WebSocket::connect` may first run handlers for what an earlier
  // client received.
  address_ = address;
  socketWrapper_.connect(address);
}

void SocketFront::onOpen() {
  protocol_.echo("FROM SocketFront : Processing connection...");
  callIfSet(listener_.onOpen);
}

void SocketFront::onClose(const WebSocketEvent& close) {
  protocol_.echo(fmt::format("FROM SocketFront : WebSocket:onClose ...{}", close.code));
  callIfSet(listener_.onClose, close);
}

}  // namespace quibbel::net
