/*
 * Follows one connection through its states. The socket's callbacks and the two private events
 * lead to `onOpen`, `onHandshakeAccepted`, `onError` and `onSocketClose`, which move the state
 * from none to open to closed and report to the owner. Received data goes straight to the message
 * handler. Once a connection has opened, its loss leads, if `autoConnect` is set, to a new socket
 * and the remembered address; before that, a failure is only reported.
 */
#include "net/connection_handler.h"

namespace quibbel::net {
namespace {

Json describe(const WebSocketEvent& event) {
  return Json::object({{"code", event.code}, {"reason", event.reason}});
}

}  // namespace

// The send callback reads `webSocket_` anew at each call, since `refreshConenction` replaces the
// socket.
ConnectionHandler::ConnectionHandler(ProtocolConfig& protocol, ConnectionCallbacks callbacks)
    : Owner(protocol.runtime),
      protocol_(protocol),
      callbacks_(std::move(callbacks)),
      recHandler_(protocol.runtime),
      messageHandler_(protocol, [this](const Bytes& package) { webSocket_->send(package); }) {
  refreshConenction();
  protocol_.emitter.register_(ON::PRIVATE_CONNECT, bound([this] { onHandshakeAccepted(); }));
  protocol_.emitter.register_(ON::PRIVATE_ERROR,
                              bound([this](const Event& event) { onError(event.data); }));
}

void ConnectionHandler::connect(const ConnectOptions& options) {
  if (currConState_ == ConnectionState::open) {
    return protocol_.echo("FROM ConnectionHandler : Already connected to host!");
  }
  autoConnect_ = options.autoConnect;
  // Once an address has opened, the gate is passed over until `disconnect` forgets that address.
  connectTo(options.address, options.useGate && !connected_);
}

void ConnectionHandler::send(const Bytes& package) {
  if (currConState_ != ConnectionState::open) {
    return protocol_.echo("FROM ConnectionHandler : Trying to send message on closed state!");
  }
  webSocket_->send(package);
}

void ConnectionHandler::disconnect() {
  connected_.reset();
  closeSocket();
}

std::size_t ConnectionHandler::handleArrived(double forMilliseconds) {
  return webSocket_->handleArrived(forMilliseconds);
}

void ConnectionHandler::clean() {
  close();
  recHandler_.close();
  // Emptied before the socket is closed, so that nothing done below is reported to the owner.
  callbacks_ = {};
  protocol_.emitter.unregister(ON::PRIVATE_CONNECT);
  protocol_.emitter.unregister(ON::PRIVATE_ERROR);
  // Cleaned first, so that what waits is dropped rather than handled by the closing.
  webSocket_->clean();
  disconnect();
  messageHandler_.clean();
  currConState_ = ConnectionState::none;
}

void ConnectionHandler::refreshConenction() {
  SocketCallbacks reactions{
      .onOpen = [this] { onOpen(); },
      .onMessage = [this](const WebSocketEvent& message) { messageHandler_.handle(message.data); },
      .onClose = [this](const WebSocketEvent& event) { onSocketClose(describe(event)); },
      .onError = [this](const WebSocketEvent& event) { onError(describe(event)); }};
  webSocket_ = std::make_unique<SocketFront>(protocol_, std::move(reactions));
}

void ConnectionHandler::connectTo(const Endpoint& address, bool useGate) {
  if (address.host.empty()) {
    protocol_.echo("FROM ConnectionHandler : host not found!");
    return callIfSet(callbacks_.onError, Json());
  }
  webSocket_->connect(address, useGate);
}

void ConnectionHandler::closeSocket() {
  webSocket_->disconnect();
  messageHandler_.disconnect();
}

void ConnectionHandler::scheduleReconnect() {
  if (!autoConnect_ || !isOpen()) return;
  recHandler_.call([this] {
    // The connection may have opened by other means while this waited; a new socket would then
    // drop it.
    if (currConState_ == ConnectionState::open) return;
    refreshConenction();
    // The remembered address says whether it was secure, so this never falls back to plain text.
    connectTo(connected_.value_or(Endpoint{}), false);
  });
}

void ConnectionHandler::onOpen() {
  currConState_ = ConnectionState::open;
  connected_ = webSocket_->address();
  messageHandler_.onOpen();
}

void ConnectionHandler::onHandshakeAccepted() {
  // An acceptance that comes after the loss is ignored.
  if (currConState_ == ConnectionState::open) callIfSet(callbacks_.onConnect, Json());
}

void ConnectionHandler::onError(const Json& data) {
  switch (currConState_) {
    case ConnectionState::none:
      return callIfSet(callbacks_.onError, data);
    case ConnectionState::open:
      // Changed before the close, so that a close event that follows finds it closed and does not
      // report the loss twice.
      currConState_ = ConnectionState::closed;
      closeSocket();
      scheduleReconnect();
      return callIfSet(callbacks_.onDisconnect, data);
    case ConnectionState::closed:
      // An error during a reconnection is not reported; the next try is scheduled by the socket's
      // close event.
      return;
  }
}

void ConnectionHandler::onSocketClose(const Json& data) {
  // None had opened, so the close counts as a failed connect: it is reported as an error and
  // nothing is scheduled.
  if (currConState_ == ConnectionState::none) return onError(data);
  if (currConState_ == ConnectionState::open) {
    currConState_ = ConnectionState::closed;
    // A timer left over from this connection would send into, or time out, the next one.
    messageHandler_.disconnect();
    callIfSet(callbacks_.onDisconnect, data);
  }
  // Reached from the closed state as well, so that failed reconnections are tried again.
  scheduleReconnect();
}

}  // namespace quibbel::net
