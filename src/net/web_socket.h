// Holds one platform WebSocket client at a time, and turns its events into callbacks. A burst is
// handled over as many frames as it takes, so that the window goes on being painted: each package
// of a message is handled as a message of its own, and what arrives once a frame's time for them
// has run out waits, in order, for the next frame. Nothing that has arrived is dropped when the
// connection is let go: it is handled first.
#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/io/network.h"
#include "engine/time/owner.h"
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

class WebSocket : private Owner {
 public:
  enum class State { closed, open, failed, cleaned };
  /// The milliseconds of work time that each frame gives to the events that have arrived.
  static constexpr double kTimePerFrame = 10;
  static constexpr double kWithoutEnd = std::numeric_limits<double>::infinity();
  /// How long what has arrived may hold up a connection that is let go or replaced, as it does a
  /// quit.
  static constexpr double kLongestDrain = 4000;
  /// Beyond these bytes waiting, no more is read until they have been handled.
  static constexpr std::size_t kMostWaiting = 4 << 20;

  WebSocket(ProtocolConfig& protocol, SocketCallbacks callbacks);
  ~WebSocket() override;

  State getCurrentState() const { return currState_; }

  /// Does nothing while open. A client that is replaced is closed, and not heard from again, once
  /// what it had sent has been handled.
  void connect(const Endpoint& address);
  void send(const std::string& text);
  /// Handles what has arrived, for at most `kLongestDrain` of work time, then asks the client to
  /// close; the close is reported later.
  void disconnect();
  /// Closes the client without a report, and drops what waits.
  void clean();
  /// Takes in what the system has received for the client, then handles what waits, for at most
  /// this many milliseconds of work time, and answers how much still waits.
  std::size_t handleArrived(double forMilliseconds = kWithoutEnd);
  /// The messages and events that have arrived and wait, in part or whole, for a later frame.
  std::size_t waiting() const { return waiting_.size(); }
  /// Whether the server may have sent more than has been read: the reading was held and has not
  /// read on since, or the last `handleArrived` could not take in all that had been received.
  bool mayHaveUnread() const { return unreadBehind_ || partlyTaken_; }

 private:
  void onEvent(const WebSocketEvent& event);
  void handle(const WebSocketEvent& event);
  void closeSocket();
  bool hasTimeLeft();
  void handleWaiting();
  void handleWhile(const std::function<bool()>& more);
  /// Takes from what waits the next event, or the next package of a message as a message of its
  /// own; none for a heartbeat that was heard on arrival.
  std::optional<WebSocketEvent> takePackage();
  /// The packages and events that wait.
  std::size_t left() const;
  /// Holds the reading while more than `kMostWaiting` bytes wait, and lets it go on once they
  /// do not.
  void followRoom();

  struct Arrival {
    WebSocketEvent event;
    /// Whether a heartbeat of the message was handled as it arrived.
    bool heartbeatHeard = false;
  };

  ProtocolConfig& protocol_;
  SocketCallbacks callbacks_;
  std::unique_ptr<WebSocketClient> socket_;
  State currState_ = State::closed;
  /// Messages wait whole, so that one that packs many packages takes no more room than it came in.
  std::deque<Arrival> waiting_;
  /// How many bytes of the first message that waits have been handled.
  std::size_t taken_ = 0;
  /// The bytes of all that waits, those of the first message that have been handled too.
  std::size_t waitingBytes_ = 0;
  bool readingHeld_ = false;
  bool unreadBehind_ = false;
  bool partlyTaken_ = false;
  /// How many events the client has delivered.
  std::size_t arrivals_ = 0;
  /// The work time at which this frame's first event was handled.
  std::optional<double> frameStart_;
  /// A handler may end the connection and this with it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quibbel::net
