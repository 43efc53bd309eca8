/*
 * Announces the client when the socket opens and turns the server's reply into a connect or an
 * error event, storing an accepted reply in the dictionary from which a later opening takes its
 * versions.
 */
#include "net/handshake.h"

namespace quibbel::net {
namespace {

constexpr int kCodeOldClient = 501;

}  // namespace

Json initialHandshake(const std::string& protoVersion) {
  const Json sys = Json::object({{"type", "js-websocket"},
                                 {"version", "0.0.1"},
                                 {"protoVersion", protoVersion},
                                 {"rsa", Json::object()}});
  return Json::object({{"sys", sys}, {"user", Json::object()}});
}

Bytes encodeJson(const Json& value) { return Protocol::strencode(value.dump()); }

Json decodeJson(ByteView bytes) { return Json::parse(Protocol::strdecode(bytes)).value_or(Json()); }

HandShake::HandShake(ProtocolConfig& protocol, Sender sender)
    : protocol_(protocol),
      sender_(std::move(sender)),
      handshakeBuffer_(initialHandshake(protocol.protoVersion)) {}

void HandShake::onOpen() {
  const Json& stored = protocol_.dictionary.getData();
  Json& sys = handshakeBuffer_.edit("sys");
  // The version is announced only with the dictionary itself in store; alone it would claim routes
  // that the client cannot translate.
  if (stored["dict"] && stored["dictVersion"]) sys.set("dictVersion", stored["dictVersion"]);
  if (const Json& version = stored["protos"]["version"]) sys.set("protoVersion", version);
  sender_(Package::encode(Package::TYPE_HANDSHAKE, encodeJson(handshakeBuffer_)));
}

void HandShake::handle(ByteView body) {
  const Json reply = decodeJson(body);
  const int code = reply["code"].asInt();
  if (code != kCodeAccepted) {
    // 501 gives the first reason; any other refusal, such as 500, gives the second.
    const char* reason = code == kCodeOldClient ? "client version not fullfill" : "_handshake fail";
    return protocol_.emitter.emit(ON::PRIVATE_ERROR, Json::array({reason}));
  }
  // Listeners of PRIVATE_CONNECT may send at once, so by then the dictionary must hold the new
  // route numbers and the acknowledgement must be out.
  protocol_.dictionary.updateData(reply);
  sender_(Package::encode(Package::TYPE_HANDSHAKE_ACK));
  protocol_.emitter.emit(ON::PRIVATE_CONNECT);
}

}  // namespace quibbel::net
