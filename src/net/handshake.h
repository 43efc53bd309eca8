// The first exchange on an open socket: the client announces itself, and the server accepts it and
// hands over its route dictionary and heartbeat times.
#pragma once

#include "net/protocol_config.h"

namespace quibbel::net {

inline constexpr int kCodeAccepted = 200;

/// The record with which a client that has stored nothing announces itself.
Json initialHandshake(const std::string& protoVersion);
/// A value as it goes out in a package or a message.
Bytes encodeJson(const Json& value);
/// Null for bytes that are not JSON.
Json decodeJson(ByteView bytes);

class HandShake {
 public:
  HandShake(ProtocolConfig& protocol, Sender sender);

  void onOpen();
  /// Raises PRIVATE_CONNECT or PRIVATE_ERROR.
  void handle(ByteView body);

 private:
  ProtocolConfig& protocol_;
  Sender sender_;
  /// Versions that have once been put in stay for every later handshake.
  Json handshakeBuffer_;
};

}  // namespace quibbel::net
