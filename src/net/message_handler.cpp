/*
 * Translates between raw frames and the protocol's users. An incoming frame is split into
 * packages; handshakes and heartbeats go to their own members, while data becomes a reply found by
 * id or a push emitted under its route. Outgoing calls run the other way, from route and body to a
 * message and then a package. Both directions use the dictionary to swap route names and numbers.
 */
#include "net/message_handler.h"

#include "engine/time/runtime.h"

namespace quibbel::net {
namespace {

/// The high bit of either byte of a route number.
constexpr std::uint32_t kNotAscii = 0x8080;

Json decodeBody(ByteView body) {
  Json value = decodeJson(body);
  // The text `null` parses to a null value too, so it takes the same path as a body that is not
  // JSON.
  return value ? std::move(value) : Json::arrayOf(Protocol::strdecode2(body));
}

}  // namespace

MessageHandler::MessageHandler(ProtocolConfig& protocol, const Sender& sender)
    : protocol_(protocol), handShake_(protocol, sender), heartbeat_(protocol, sender) {}

void MessageHandler::handle(ByteView frame) {
  if (frame.empty()) return;
  for (const auto& package : Package::decode(frame)) {
    // A listener run by the previous package may have called `clean`, so this is tested for each
    // package.
    if (cleaned_) return;
    // A listener that fails must not cost the replies that share its frame.
    protocol_.runtime.dispatch([&] { dispatch(package); });
  }
  heartbeat_.updateTimeout();
}

std::optional<Bytes> MessageHandler::createPacket(Message::Type type, const Json& body,
                                                  std::string_view route, ReplyCallback callback) {
  Message::protocolMessage message{
      .type = type, .route = wireRoute(route), .body = encodeJson(body)};
  if (type == Message::TYPE_REQUEST) {
    // The id is part of the encoded message, so it must be taken before `encode`. A notify
    // registers nothing, and its callback is dropped.
    message.id = protocol_.callbackHandler.register_(std::move(callback));
  }
  const auto bytes = Message::encode(message, protocol_.echo);
  if (!bytes || bytes->size() > Package::kLargestOutgoingBody) return std::nullopt;
  return Package::encode(Package::TYPE_DATA, *bytes);
}

void MessageHandler::clean() {
  cleaned_ = true;
  heartbeat_.disconnect();
  protocol_.dictionary.clean();
}

void MessageHandler::dispatch(const Package::protocolPackage& package) {
  switch (package.type) {
    case Package::TYPE_HANDSHAKE:
      return handShake_.handle(package.body);
    case Package::TYPE_HEARTBEAT:
      return heartbeat_.handle();
    case Package::TYPE_DATA:
      return handleData(package.body);
    case Package::TYPE_KICK:
      // The server closes the socket itself.
      return protocol_.log("Kicked by the server");
    // A type without a case, such as TYPE_HANDSHAKE_ACK, is ignored, though its frame still moves
    // the heartbeat deadline.
    default:
      return;
  }
}

void MessageHandler::handleData(ByteView body) {
  const auto message = Message::decode(body);
  if (!message) return;
  if (message->type == Message::TYPE_RESPONSE) {
    protocol_.callbackHandler.callback(message->id, decodeBody(message->body));
  } else if (message->type == Message::TYPE_PUSH) {
    emitPush(*message);
  }
}

void MessageHandler::emitPush(const Message::protocolMessage& push) {
  const auto* number = std::get_if<std::uint32_t>(&push.route);
  const auto route =
      number ? protocol_.dictionary.routeOf(*number) : std::get<std::string>(push.route);
  if (route) {
    protocol_.emitter.emit(*route, decodeBody(push.body));
  } else {
    // Only a number that the dictionary lacks gets here, since a text route always fills `route`.
    // Route 7 without a name is raised as event "7", with an empty object in place of its body.
    protocol_.emitter.emit(std::to_string(*number), Json::object());
  }
}

Message::Route MessageHandler::wireRoute(std::string_view route) const {
  // A number with a high byte would make the text frame invalid, and cost the connection.
  const auto number = protocol_.dictionary.numberOf(route);
  // 127 goes out as a number, but 128 (0x80) as the route's text.
  if (number && (*number & kNotAscii) == 0) return *number;
  return std::string(route);
}

}  // namespace quibbel::net
