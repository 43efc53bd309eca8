// The two layers of the wire: packages, and the messages that DATA packages carry. The directions
// differ on purpose. What goes out must be valid UTF-8, since it travels in text frames, so its
// lengths are 7-bit groups and its texts pass `strencode`; what comes in is plain binary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quibbel::net {

using Bytes = std::string;
using ByteView = std::string_view;
/// Takes one line for the log.
using Echo = std::function<void(std::string_view line)>;

namespace Package {

enum Type : std::uint8_t {
  TYPE_HANDSHAKE = 1,
  TYPE_HANDSHAKE_ACK = 2,
  TYPE_HEARTBEAT = 3,
  TYPE_DATA = 4,
  TYPE_KICK = 5,
};

inline constexpr std::size_t kHeadSize = 4;
/// The most that three 7-bit groups can say.
inline constexpr std::size_t kLargestOutgoingBody = (1 << 21) - 1;

struct Head {
  Type type;
  std::size_t length;
};

struct protocolPackage {
  Type type;
  Bytes body;
};

Bytes encode(Type type, ByteView body = {});
std::optional<Head> decodeHead(ByteView bytes);
/// The bytes of the package that `bytes` begin with, head and body, if it is whole.
std::optional<ByteView> first(ByteView bytes);
/// The bytes of each whole package of a frame, head and body, in order. One that is cut short is
/// dropped.
std::vector<ByteView> split(ByteView bytes);
/// The whole packages of a frame, in order. One that is cut short is dropped.
std::vector<protocolPackage> decode(ByteView bytes);

}  // namespace Package

namespace Message {

enum Type : std::uint8_t {
  TYPE_REQUEST = 0,
  TYPE_NOTIFY = 1,
  TYPE_RESPONSE = 2,
  TYPE_PUSH = 3,
};

/// None, a text, or the text's number in the dictionary: a compressed route.
using Route = std::variant<std::monostate, std::string, std::uint32_t>;

struct protocolMessage {
  /// Only requests and responses carry one.
  std::uint32_t id = 0;
  Type type = TYPE_REQUEST;
  Route route;
  Bytes body;

  bool compressRoute() const { return std::holds_alternative<std::uint32_t>(route); }
  bool operator==(const protocolMessage&) const = default;
};

/// Nothing, and a line to `report`, for a route that does not fit its field.
std::optional<Bytes> encode(const protocolMessage& message, const Echo& report = {});
/// Nothing for a message that ends inside its id or route.
std::optional<protocolMessage> decode(ByteView bytes);

}  // namespace Message

namespace Protocol {

/// Writes each byte as the UTF-8 of the character with that number. Text that is UTF-8 already
/// therefore goes out encoded twice, which is what the server expects.
Bytes strencode(std::string_view text);
/// One character for each byte. It is not the inverse of `strencode`: the server encodes once.
inline std::string strdecode(ByteView bytes) { return std::string(bytes); }
/// Splits a body that is not JSON: from the first brace or bracket on, every second control byte
/// ends a piece. There is always at least one piece.
std::vector<std::string> strdecode2(ByteView bytes);

}  // namespace Protocol

}  // namespace quibbel::net
