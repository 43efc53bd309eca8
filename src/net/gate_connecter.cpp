/*
 * Holds one short exchange with a gate server and hands the outcome to a single stored callback.
 * The open event sends a handshake, an accepted reply leads to an acknowledgement and a query, and
 * an accepted answer to that yields the address. Close and error events end in the same `finish`,
 * with an empty address.
 */
#include "net/gate_connecter.h"

#include <utility>

#include "net/handshake.h"
#include "net/routes.h"

namespace quibbel::net {
namespace {

constexpr std::uint32_t kQueryId = 4;
constexpr std::string_view kQueryUid = "morvane";

}  // namespace

// The socket's handlers capture `this`, so the object must stay at one address for as long as the
// socket can raise events.
GateConnecter::GateConnecter(ProtocolConfig& protocol)
    : protocol_(protocol),
      webSocket_(protocol,
                 {.onOpen = [this] { sendHandshake(); },
                  .onMessage = [this](const WebSocketEvent& message) { onMessage(message); },
                  .onClose =
                      [this](const WebSocketEvent& /*close*/) {
                        finish("FROM GateConnecter : Disconnected from Gate Server");
                      },
                  .onError =
                      [this](const WebSocketEvent& /*error*/) {
                        finish("FROM GateConnecter : Error occured, couldn't retreive host!");
                      }}) {}

void GateConnecter::getHostAddress(Answer answer, const std::string& gateHost, int gatePort) {
  const Endpoint gate{.host = gateHost, .port = gatePort};
  if (!gate.isComplete()) {
    return protocol_.echo("FROM GateConnecter(196) : gateHost/gatePort Not found!");
  }
  protocol_.echo("FROM GateConnecter : Connecting to Gate Server...");
  webSocket_.connect(gate);
  callback_ = std::move(answer);
}

void GateConnecter::clean() {
  webSocket_.clean();
  // An answer still waiting at this point is dropped without being called.
  callback_ = nullptr;
}

void GateConnecter::sendHandshake() {
  protocol_.echo("FROM GateConnecter : Connected to Gate Server");
  const Bytes body = encodeJson(initialHandshake(protocol_.protoVersion));
  webSocket_.send(Package::encode(Package::TYPE_HANDSHAKE, body));
}

void GateConnecter::onMessage(const WebSocketEvent& message) {
  if (message.type != FrameType::binary) return;
  for (const auto& package : Package::decode(message.data)) {
    if (package.type == Package::TYPE_HANDSHAKE) {
      // A refusal skips the rest of the frame and leaves the callback waiting; a later close or
      // error event then answers it.
      if (decodeJson(package.body)["code"].asInt() != kCodeAccepted) return;
      sendQuery();
    } else if (package.type == Package::TYPE_DATA) {
      parseTheHost(package.body);
    }
  }
}

void GateConnecter::sendQuery() {
  const auto query = Message::encode({.id = kQueryId,
                                      .type = Message::TYPE_REQUEST,
                                      .route = std::string(routes::queryEntry),
                                      .body = encodeJson(Json::object({{"uid", kQueryUid}}))});
  // The acknowledgement completes the handshake, so it goes out before the first data package.
  webSocket_.send(Package::encode(Package::TYPE_HANDSHAKE_ACK));
  webSocket_.send(Package::encode(Package::TYPE_DATA, query.value()));
}

void GateConnecter::parseTheHost(ByteView body) {
  const auto message = Message::decode(body);
  const Json reply = message ? decodeJson(message->body) : Json();
  // The reply is recognised by its code, not by its id. With any code but 200 the socket stays
  // open and the callback keeps waiting.
  if (reply["code"].asInt() != kCodeAccepted) return;
  webSocket_.disconnect();
  finish("FROM GateConnecter : Host Found!",
         {.host = reply["host"].asString(), .port = reply["port"].asInt()});
}

void GateConnecter::finish(std::string_view logLine, const Endpoint& address) {
  protocol_.echo(logLine);
  // The callback is taken out before it runs, so a close event after `disconnect` finds none, and
  // a new one stored by the callback itself is not wiped.
  callIfSet(std::exchange(callback_, nullptr), address);
}

}  // namespace quibbel::net
