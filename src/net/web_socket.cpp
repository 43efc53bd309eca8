#include "net/web_socket.h"

#include <algorithm>
#include <utility>

#include "engine/time/runtime.h"

namespace quibbel::net {
namespace {

bool isHeartbeat(ByteView package) {
  const auto head = Package::decodeHead(package);
  return head && head->type == Package::TYPE_HEARTBEAT;
}

/// Whether a heartbeat is among the whole packages of a message.
bool holdsHeartbeat(ByteView message) {
  while (const auto package = Package::first(message)) {
    if (isHeartbeat(*package)) return true;
    message.remove_prefix(package->size());
  }
  return false;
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
  handleArrived(kLongestDrain);
  if (!*alive) return;
  const std::string url = (address.secure ? "wss://" : "ws://") + address.host;
  // The listener ends with the client, which this owns.
  socket_ = protocol_.network.openWebSocket(
      url, address.port, [this](const WebSocketEvent& event) { onEvent(event); });
  readingHeld_ = false;
  unreadBehind_ = false;
  partlyTaken_ = false;
  followRoom();
}

void WebSocket::send(const std::string& text) {
  if (!socket_) return protocol_.echo("FROM Websocket : The message mus be string!!");
  socket_->send(text);
}

void WebSocket::disconnect() {
  // The server keeps nothing that it has sent, so what has arrived is handled before it goes.
  const auto alive = alive_;
  handleArrived(kLongestDrain);
  if (*alive) closeSocket();
}

void WebSocket::clean() {
  closeSocket();
  waiting_.clear();
  taken_ = 0;
  waitingBytes_ = 0;
  unreadBehind_ = false;
  partlyTaken_ = false;
  socket_.reset();
  currState_ = State::cleaned;
}

std::size_t WebSocket::handleArrived(double forMilliseconds) {
  const auto alive = alive_;
  const double until = runtime_.workTime() + forMilliseconds;
  // What the system has received is taken in too, as the server does not send it again. One take
  // stops after a number of steps, so it is taken again while it brings more and time is left.
  if (WebSocketClient* const client = socket_.get()) {
    bool whole = false;
    bool brought = false;
    do {
      const std::size_t before = arrivals_;
      whole = client->takeArrived();
      if (!*alive) return 0;
      brought = arrivals_ != before;
    } while (!whole && brought && socket_.get() == client && runtime_.workTime() < until);
    // A handler may have put another client in its place.
    if (socket_.get() == client) partlyTaken_ = !whole;
  }
  handleWhile([&] { return runtime_.workTime() < until; });
  return *alive ? left() : 0;
}

std::size_t WebSocket::left() const {
  // The packages are counted where they lie, as many may wait.
  std::size_t count = 0;
  std::size_t taken = taken_;
  for (const Arrival& arrival : waiting_) {
    ByteView rest = ByteView(arrival.event.data).substr(std::exchange(taken, 0));
    std::size_t packages = 0;
    while (const auto package = arrival.event.kind == WebSocketEvent::Kind::message
                                    ? Package::first(rest)
                                    : std::nullopt) {
      rest.remove_prefix(package->size());
      ++packages;
    }
    count += std::max<std::size_t>(packages, 1);
  }
  return count;
}

void WebSocket::followRoom() {
  const bool full = waitingBytes_ - taken_ > kMostWaiting;
  if (!socket_ || full == readingHeld_) return;
  readingHeld_ = full;
  unreadBehind_ |= full;
  socket_->holdReading(full);
}

void WebSocket::closeSocket() {
  if (socket_) socket_->close();
  currState_ = State::closed;
}

void WebSocket::onEvent(const WebSocketEvent& event) {
  ++arrivals_;
  // What comes once the reading has gone on is what the server sent next.
  if (!readingHeld_) unreadBehind_ = false;
  // A heartbeat only keeps the connection alive, and must not wait behind a burst for that. One is
  // as good as many, and those of the message are passed over when its turn comes.
  ByteView behindOthers = event.data;
  const auto first = Package::first(behindOthers);
  if (waiting_.empty() && first) behindOthers.remove_prefix(first->size());
  const bool behind = event.kind == WebSocketEvent::Kind::message && holdsHeartbeat(behindOthers);
  waiting_.push_back({.event = event, .heartbeatHeard = behind});
  waitingBytes_ += event.data.size();
  followRoom();
  if (behind) {
    runtime_.dispatch([this] {
      handle({.kind = WebSocketEvent::Kind::message,
              .data = Package::encode(Package::TYPE_HEARTBEAT)});
    });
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
    if (auto package = takePackage()) {
      runtime_.dispatch([&] { handle(*package); });
    }
  }
}

std::optional<WebSocketEvent> WebSocket::takePackage() {
  Arrival& front = waiting_.front();
  const ByteView data = front.event.data;
  const auto package = Package::first(data.substr(taken_));
  // A message that holds no whole package is handled as it came, as a frame that has arrived.
  if (front.event.kind != WebSocketEvent::Kind::message || (!package && taken_ == 0)) {
    WebSocketEvent whole = std::move(front.event);
    waiting_.pop_front();
    waitingBytes_ -= whole.data.size();
    followRoom();
    return whole;
  }
  std::optional<WebSocketEvent> one;
  if (package && !(front.heartbeatHeard && isHeartbeat(*package))) {
    one = WebSocketEvent{
        .kind = front.event.kind, .data = std::string(*package), .type = front.event.type};
  }
  taken_ += package ? package->size() : 0;
  // What is left once no whole package is, is dropped, as it would be in one piece.
  if (!package || !Package::first(data.substr(taken_))) {
    waitingBytes_ -= data.size();
    waiting_.pop_front();
    taken_ = 0;
  }
  followRoom();
  return one;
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
