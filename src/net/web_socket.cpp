#include "net/web_socket.h"

#include "engine/time/runtime.h"

namespace quibbel::net {
namespace {

/// Each whole package of a message, as a message of its own. One that holds no whole package
/// stays as it came, so that it still counts as a frame that has arrived.
std::vector<WebSocketEvent> packagesOf(const WebSocketEvent& message) {
  std::vector<WebSocketEvent> packages;
  for (const ByteView package : Package::split(message.data)) {
    packages.push_back({.kind = message.kind, .data = std::string(package), .type = message.type});
  }
  if (packages.empty()) packages.push_back(message);
  return packages;
}

bool isHeartbeat(const WebSocketEvent& package) {
  const auto head = Package::decodeHead(package.data);
  return head && head->type == Package::TYPE_HEARTBEAT;
}

}  // namespace

WebSocket::WebSocket(ProtocolConfig& protocol, SocketCallbacks callbacks)
    : Owner(protocol.runtime), protocol_(protocol), callbacks_(std::move(callbacks)) {
  listen(runtime_.poll, [this] { handleWaiting(); });
  listen(runtime_.frameEnd, [this] { frameStart_.reset(); });
}

WebSocket::~WebSocket() { *alive_ = false; }

void WebSocket::connect(const Endpoint& address) {
  if (currState_ == State::open) return;
  const auto alive = alive_;
  handleArrived();
  if (!*alive) return;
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
  // The server keeps nothing that it has sent, so what has arrived is handled before it goes.
  const auto alive = alive_;
  handleArrived();
  if (*alive) closeSocket();
}

void WebSocket::clean() {
  closeSocket();
  waiting_.clear();
  socket_.reset();
  currState_ = State::cleaned;
}

std::size_t WebSocket::handleArrived(double forMilliseconds) {
  const auto alive = alive_;
  const double until = runtime_.workTime() + forMilliseconds;
  handleWhile([&] { return runtime_.workTime() < until; });
  return *alive ? waiting_.size() : 0;
}

void WebSocket::closeSocket() {
  if (socket_) socket_->close();
  currState_ = State::closed;
}

void WebSocket::onEvent(const WebSocketEvent& event) {
  if (event.kind != WebSocketEvent::Kind::message) {
    waiting_.push_back(event);
  } else {
    for (WebSocketEvent& package : packagesOf(event)) {
      // A heartbeat only keeps the connection alive, and must not wait behind a burst for that.
      if (isHeartbeat(package) && !waiting_.empty()) {
        runtime_.dispatch([&] { handle(package); });
      } else {
        waiting_.push_back(std::move(package));
      }
    }
  }
  handleWaiting();
}

bool WebSocket::hasTimeLeft() {
  const double now = runtime_.workTime();
  if (!frameStart_) frameStart_ = now;
  return now - *frameStart_ < kTimePerFrame;
}

void WebSocket::handleWaiting() {
  handleWhile([this] { return hasTimeLeft(); });
}

void WebSocket::handleWhile(const std::function<bool()>& more) {
  const auto alive = alive_;
  while (*alive && !waiting_.empty() && more()) {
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
      closeSocket();
      return callIfSet(callbacks_.onClose, event);
    case WebSocketEvent::Kind::error:
      closeSocket();
      currState_ = State::failed;
      return callIfSet(callbacks_.onError, event);
  }
}

}  // namespace quibbel::net
