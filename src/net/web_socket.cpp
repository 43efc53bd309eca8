#include "net/web_socket.h"

#include "engine/time/runtime.h"

namespace quibbel::net {

WebSocket::WebSocket(ProtocolConfig& protocol, SocketCallbacks callbacks)
    : Owner(protocol.runtime), protocol_(protocol), callbacks_(std::move(callbacks)) {
  listen(runtime_.poll, [this] { handleWaiting(); });
  listen(runtime_.frameEnd, [this] { frameStart_.reset(); });
}

WebSocket::~WebSocket() { *alive_ = false; }

void WebSocket::connect(const Endpoint& address) {
  if (currState_ == State::open) return;
  waiting_.clear();
  const std::string url = (address.secure ? "wss://" : "ws://") + address.host;
  // The listener ends with the client, which this owns.
  socket_ = protocol_.network.openWebSocket(
      url, address.port, [this](const WebSocketEvent& event) { onEvent(event); });
}

void WebSocket::send(const std::string& text) {
  if (!socket_) return protocol_.echo("FROM Websocket : The message mus be string!!");
  socket_->send(text);
}

void WebSocket::disconnect() {
  if (socket_) socket_->close();
  // What the closed connection had sent and was still waiting is of no use to the next one.
  waiting_.clear();
  currState_ = State::closed;
}

void WebSocket::clean() {
  disconnect();
  socket_.reset();
  currState_ = State::cleaned;
}

void WebSocket::onEvent(const WebSocketEvent& event) {
  if (!waiting_.empty() || !hasTimeLeft()) return waiting_.push_back(event);
  handle(event);
}

bool WebSocket::hasTimeLeft() {
  const double now = runtime_.workTime();
  if (!frameStart_) frameStart_ = now;
  return now - *frameStart_ < kTimePerFrame;
}

void WebSocket::handleWaiting() {
  const auto alive = alive_;
  while (*alive && !waiting_.empty() && hasTimeLeft()) {
    const WebSocketEvent event = std::move(waiting_.front());
    waiting_.pop_front();
    runtime_.dispatch([&] { handle(event); });
  }
}

void WebSocket::handle(const WebSocketEvent& event) {
  switch (event.kind) {
    case WebSocketEvent::Kind::open:
      currState_ = State::open;
      return callIfSet(callbacks_.onOpen);
    case WebSocketEvent::Kind::message:
      return callIfSet(callbacks_.onMessage, event);
    case WebSocketEvent::Kind::close:
      disconnect();
      return callIfSet(callbacks_.onClose, event);
    case WebSocketEvent::Kind::error:
      disconnect();
      currState_ = State::failed;
      return callIfSet(callbacks_.onError, event);
  }
}

}  // namespace quibbel::net
