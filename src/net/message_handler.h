// The protocol between the socket and its users: it cuts frames into packages for the handshake,
// the heartbeat and the data dispatch, and builds the requests and notifies that go out.
#pragma once

#include <optional>
#include <string_view>

#include "net/handshake.h"
#include "net/heartbeat.h"
#include "net/protocol_config.h"

namespace quibbel::net {

class MessageHandler {
 public:
  MessageHandler(ProtocolConfig& protocol, const Sender& sender);

  /// The socket has opened.
  void onOpen() { handShake_.onOpen(); }
  /// One whole WebSocket message, of either frame type.
  void handle(ByteView frame);

  /// The DATA package of a request or a notify; nothing when the wire cannot carry it. A request
  /// takes an id whether or not it is then sent.
  std::optional<Bytes> createPacket(Message::Type type, const Json& body, std::string_view route,
                                    ReplyCallback callback = {});

  void disconnect() { heartbeat_.disconnect(); }
  /// Empties the dictionary. Nothing is handled afterwards, not even the rest of a frame.
  void clean();

 private:
  void dispatch(const Package::protocolPackage& package);
  void handleData(ByteView body);
  void emitPush(const Message::protocolMessage& push);
  Message::Route wireRoute(std::string_view route) const;

  ProtocolConfig& protocol_;
  HandShake handShake_;
  Heartbeat heartbeat_;
  bool cleaned_ = false;
};

}  // namespace quibbel::net
