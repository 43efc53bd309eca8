// The connection's state machine. It reacts to the socket and to the handshake, and reconnects by
// itself when a connection that had opened is lost.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/time/owner.h"
#include "net/message_handler.h"
#include "net/reconnection_handler.h"
#include "net/socket_front.h"

namespace quibbel::net {

enum class ConnectionState {
  /// It has not been open yet.
  none,
  /// The socket is open; the handshake may still be running.
  open,
  /// It was open.
  closed,
};

struct ConnectOptions {
  Endpoint address;
  /// Whether the address is that of a gate server.
  bool useGate = true;
  bool autoConnect = true;
};

struct ConnectionCallbacks {
  using Report = std::function<void(const Json& msg)>;

  /// The handshake has been accepted.
  Report onConnect;
  /// A connection that had opened has ended.
  Report onDisconnect;
  /// None had opened, or there was no address to connect to.
  Report onError;
};

class ConnectionHandler : private Owner {
 public:
  ConnectionHandler(ProtocolConfig& protocol, ConnectionCallbacks callbacks);

  ConnectionState getConnectionState() const { return currConState_; }
  MessageHandler& getMessageHandler() { return messageHandler_; }

  void connect(const ConnectOptions& options);
  void send(const Bytes& package);
  /// Forgets the address and closes the socket. The state changes when the close is reported.
  void disconnect();
  /// Handles what has arrived, for at most this many milliseconds of work time, and answers how
  /// much still waits.
  std::size_t handleArrived(double forMilliseconds = WebSocket::kWithoutEnd);
  /// Whether the server may have sent more than has been read.
  bool mayHaveUnread() const { return webSocket_ && webSocket_->mayHaveUnread(); }
  /// Ends the handler for good, without a report.
  void clean();

 private:
  void refreshConenction();
  void connectTo(const Endpoint& address, bool useGate);
  void closeSocket();
  void scheduleReconnect();

  void onOpen();
  void onHandshakeAccepted();
  void onError(const Json& data);
  void onSocketClose(const Json& data);

  ProtocolConfig& protocol_;
  ConnectionCallbacks callbacks_;
  ConnectionState currConState_ = ConnectionState::none;
  /// Where the socket last opened.
  std::optional<Endpoint> connected_;
  bool autoConnect_ = true;
  ReconnectionHandler recHandler_;
  std::unique_ptr<SocketFront> webSocket_;
  MessageHandler messageHandler_;
};

}  // namespace quibbel::net
