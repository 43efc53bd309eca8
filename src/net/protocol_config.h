// What all layers of the protocol stack share. It outlives every protocol client, so request ids
// run on across reconnections.
#pragma once

#include <string>

#include "net/callback_handler.h"
#include "net/codec.h"
#include "net/dictionary.h"
#include "net/event_emitter.h"

namespace quibbel {
class Network;
class Runtime;
}  // namespace quibbel

namespace quibbel::net {

struct ProtocolConfig {
  Runtime& runtime;
  Network& network;
  /// Names the server's protocol definitions that this client was built against.
  std::string protoVersion;
  /// Writes a line that is always shown.
  Echo echo = [](std::string_view /*line*/) {};
  /// Writes a line to the debug log, which is normally silent.
  Echo log = [](std::string_view /*line*/) {};

  EventEmitter emitter;
  CallbackHandler callbackHandler;
  Dictionary dictionary;
};

/// Sends one package.
using Sender = std::function<void(const Bytes& package)>;

}  // namespace quibbel::net
