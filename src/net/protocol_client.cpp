/*
 * Joins one connection handler to the shared emitter for the life of one client. Outgoing calls
 * are checked for a route and a body, packed by the handler's message handler, and sent only while
 * the socket is open. The connection's events go the other way, through callbacks that emit them
 * by name. Once cleaned, a client refuses to connect again.
 */
#include "net/protocol_client.h"

#include <utility>

namespace quibbel::net {

// `raising` runs while the members are still being initialized, which works because it reads only
// `protocol_`, declared first.
ProtocolClient::ProtocolClient(ProtocolConfig& protocol, ConnectOptions options,
                               Listeners listeners)
    : protocol_(protocol),
      options_(std::move(options)),
      callBacks_(std::move(listeners)),
      connectionHandler_(protocol, {.onConnect = raising(ON::CONNECT),
                                    .onDisconnect = raising(ON::DISCONNECT),
                                    .onError = raising(ON::ERROR)}) {
  for (const auto& [name, listener] : callBacks_) protocol_.emitter.register_(name, listener);
}

void ProtocolClient::connect() {
  // A cleaned client is turned away with the same line as an address without a host or with a port
  // outside 1 to 65535.
  if (cleaned_ || !options_.address.isComplete()) {
    return protocol_.echo("From ProtocolClient(248) : host/port not found!!!");
  }
  connectionHandler_.connect(options_);
}

void ProtocolClient::clean() {
  // The flag is set before any other work, so a listener that calls `clean` again returns here.
  if (std::exchange(cleaned_, true)) return;
  connectionHandler_.clean();
  // The names are given up first, since the last listener may build the client that takes them
  // over.
  for (const auto& entry : callBacks_) protocol_.emitter.unregister(entry.first);
  // The map moves into a temporary that lives until the call returns, and no member is touched
  // after it, so the listener does not depend on `callBacks_`.
  callIfSet(std::exchange(callBacks_, {})[ON::DISCONNECT], Event{.name = ON::DISCONNECT});
}

void ProtocolClient::request(std::string_view route, const Json& body, ReplyCallback callback) {
  if (route.empty() || !body) {
    return protocol_.echo("From ProtocolClient(214) : Route/message not found!!!");
  }
  send(Message::TYPE_REQUEST, route, body, std::move(callback));
}

void ProtocolClient::notify(std::string_view route, const Json& body) {
  if (route.empty() || !body) {
    return protocol_.echo("From ProtocolClient(229) : Route/message not found!!!");
  }
  send(Message::TYPE_NOTIFY, route, body, {});
}

ConnectionCallbacks::Report ProtocolClient::raising(const char* eventName) {
  // Captures the shared emitter and not `this`. `eventName` stays a bare pointer, so its text must
  // outlive the callback.
  return [&emitter = protocol_.emitter, eventName](const Json& msg) {
    emitter.emit(eventName, Json::object({{"msg", msg}}));
  };
}

void ProtocolClient::send(Message::Type type, std::string_view route, const Json& body,
                          ReplyCallback callback) {
  const auto package =
      connectionHandler_.getMessageHandler().createPacket(type, body, route, std::move(callback));
  if (!package || !isConnected()) {
    return protocol_.echo("FROM : ProtocolClient : SEND FAILED! data cannot be nil!");
  }
  connectionHandler_.send(*package);
}

}  // namespace quibbel::net
