/*
 * Carries requests and WebSocket traffic through queues in memory that a poll empties. The
 * client's handle and the far end share one `Connection`, each adding to the queue that the other
 * reads. A poll serves the far end first and the client second, so an answer given at once arrives
 * in the same poll, while the client's reply to it waits for the next. GET requests come after the
 * connections.
 */
#include "engine/io/memory_network.h"

#include <utility>

namespace quibbel {
namespace {

using Kind = WebSocketEvent::Kind;

WebSocketEvent errorEvent(std::string reason) {
  return {
      .kind = Kind::error, .code = WebSocketEvent::kAbnormalClosure, .reason = std::move(reason)};
}

}  // namespace

class MemoryNetwork::Client final : public WebSocketClient {
 public:
  explicit Client(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}
  ~Client() override {
    // This only marks the connection; the next poll passes on what was sent before, then ends it.
    close();
    connection_->listener_ = nullptr;
    // Nobody is left to hear what waits, so it goes.
    connection_->held_ = false;
  }

  void send(std::string text) override {
    // Text sent while still connecting is dropped, not queued for later.
    if (connection_->isOpen() && !connection_->closeAsked_) {
      connection_->toFarEnd_.push_back(std::move(text));
    }
  }
  void close() override { connection_->closeAsked_ = true; }
  void holdReading(bool hold) override { connection_->held_ = hold; }
  /// What the far end sends reaches the client on a poll, and not before.
  bool takeArrived() override { return true; }

 private:
  std::shared_ptr<Connection> connection_;
};

void MemoryNetwork::Connection::send(std::string data, FrameType type) {
  if (isOpen()) toClient_.push_back({.kind = Kind::message, .data = std::move(data), .type = type});
}

void MemoryNetwork::Connection::close() {
  end({.kind = Kind::close, .code = WebSocketEvent::kNormalClosure});
}

void MemoryNetwork::Connection::end(WebSocketEvent last) {
  // Only the first ending counts: after a cut, a later close adds no second event.
  if (std::exchange(state_, State::ended) != State::ended) toClient_.push_back(std::move(last));
}

MemoryNetwork::MemoryNetwork(Runtime& runtime) : Owner(runtime) {
  listen(runtime.poll, [this] { poll(); });
}

MemoryNetwork::~MemoryNetwork() {
  for (const auto& connection : connections_) {
    connection->close();
    // Frees the far end's functions, which may hold the connection and so keep it alive in a
    // circle. `onClose` runs here directly, as no poll will follow.
    release(*connection);
  }
}

void MemoryNetwork::setOnline(bool online) {
  online_ = online;
  if (!online) cut();
}

void MemoryNetwork::cut() {
  for (const auto& connection : connections_) {
    // An attempt still connecting is left to the next poll, which refuses it when offline.
    if (!connection->isOpen()) continue;
    connection->toFarEnd_.clear();
    connection->toClient_.clear();
    connection->end(errorEvent("The connection was cut"));
  }
}

void MemoryNetwork::get(const std::string& url, HttpCallback onDone) {
  requestedUrls_.push_back(url);
  requests_.push_back({url, std::move(onDone)});
}

std::unique_ptr<WebSocketClient> MemoryNetwork::openWebSocket(const std::string& url, int port,
                                                              WebSocketClient::Listener listener) {
  auto connection = std::make_shared<Connection>();
  connection->url = url;
  connection->port = port;
  connection->listener_ = std::move(listener);
  connections_.push_back(connection);
  return std::make_unique<Client>(connection);
}

bool MemoryNetwork::probe(const std::string& /*host*/, int /*port*/) { return online_; }

void MemoryNetwork::poll() {
  // Walks a copy, since the functions called may open connections, which then wait for the next
  // poll. The copy also keeps an erased connection alive until it is released.
  for (const auto& connection : std::vector(connections_)) {
    runtime_.dispatch([&] { deliverToFarEnd(connection); });
    deliverToClient(*connection);
    // An ended connection stays while held messages wait, so its last event still comes after
    // them.
    if (connection->state_ == Connection::State::ended && connection->toClient_.empty()) {
      std::erase(connections_, connection);
      runtime_.dispatch([&] { release(*connection); });
    }
  }
  // Requests made by these callbacks go into the emptied list, and so wait for the next poll.
  for (const Request& request : std::exchange(requests_, {})) {
    runtime_.dispatch([&] {
      callIfSet(request.onDone, online_ && onGet ? onGet(request.url) : HttpResponse::failure());
    });
  }
}

void MemoryNetwork::deliverToFarEnd(const std::shared_ptr<Connection>& connection) {
  // An attempt closed before its first poll never reaches `onConnect`; the client just hears a
  // close.
  if (connection->state_ == Connection::State::connecting && !connection->closeAsked_) {
    if (!online_ || !onConnect) return connection->end(errorEvent("Connection refused"));
    // Open before `onConnect` runs, so that the far end can send from inside it, behind the open
    // event.
    connection->state_ = Connection::State::open;
    connection->toClient_.push_back({.kind = Kind::open});
    onConnect(connection);
  }
  for (const std::string& text : std::exchange(connection->toFarEnd_, {})) {
    // Asked for each text, because `onMessage` may close the connection; the remaining texts are
    // then lost.
    if (connection->isOpen()) callIfSet(connection->onMessage, text);
  }
  if (connection->closeAsked_) connection->close();
}

void MemoryNetwork::deliverToClient(Connection& connection) {
  // A listener may hold the reading, and end the connection, as it hears an event.
  while (!connection.toClient_.empty() &&
         !(connection.held_ && connection.toClient_.front().kind == Kind::message)) {
    // Taken off the queue before the call, since the listener may cause a cut, which clears the
    // queue.
    const WebSocketEvent event = std::move(connection.toClient_.front());
    connection.toClient_.pop_front();
    runtime_.dispatch([&] { callIfSet(connection.listener_, event); });
  }
}

void MemoryNetwork::release(Connection& connection) {
  // Keeps what `onMessage` holds alive until `onClose` has run. Emptying both makes a second
  // release do nothing.
  const auto keptUntilClosed = std::exchange(connection.onMessage, nullptr);
  callIfSet(std::exchange(connection.onClose, nullptr));
}

}  // namespace quibbel
