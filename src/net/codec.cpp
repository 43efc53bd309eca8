/*
 * Turns packages and messages into bytes and back. Received bytes go through `Package::split`,
 * which cuts off whole packages by their heads; a package's body can then go to `Message::decode`,
 * which takes flag, id, route and body in that order from one `Reader`. Encoding appends those
 * fields in the same order. `first` and `split` answer views into the caller's bytes, which must
 * outlive them.
 */
#include "net/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/base/callback.h"

namespace quibbel::net {
namespace {

constexpr std::uint32_t kGroupMask = 0x7F;
constexpr std::uint32_t kMoreGroups = 0x80;
constexpr int kGroupBits = 7;
constexpr std::size_t kLongestRoute = 255;
constexpr std::uint32_t kLargestRouteNumber = 65535;

/// Takes fields off the front of received bytes; one that is not wholly there answers nothing.
class Reader {
 public:
  explicit Reader(ByteView bytes) : rest_(bytes) {}

  ByteView rest() const { return rest_; }

  std::optional<ByteView> take(std::size_t count) {
    if (count > rest_.size()) return std::nullopt;
    const ByteView taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::optional<std::uint32_t> bigEndian(std::size_t byteCount) {
    const auto bytes = take(byteCount);
    if (!bytes) return std::nullopt;
    std::uint32_t number = 0;
    // Read as unsigned, since a signed char of 0x80 or more would spread ones over the higher
    // bits. Four bytes fill the number; more would push the first ones out.
    for (const unsigned char byte : *bytes) number = number << 8 | byte;
    return number;
  }

 private:
  ByteView rest_;
};

void append(Bytes& bytes, std::size_t byte) { bytes.push_back(static_cast<char>(byte & 0xFF)); }

bool carriesId(Message::Type type) {
  return type == Message::TYPE_REQUEST || type == Message::TYPE_RESPONSE;
}

bool carriesRoute(Message::Type type) {
  return type == Message::TYPE_REQUEST || type == Message::TYPE_NOTIFY ||
         type == Message::TYPE_PUSH;
}

// Low groups are written first and the result is reversed, so only the last byte lacks the
// more-bit: 300 gives 2C, then 82, and goes out as 82 2C. Id 0 still takes one byte.
Bytes encodeId(std::uint32_t id) {
  Bytes bytes;
  append(bytes, id & kGroupMask);
  while ((id >>= kGroupBits) != 0) append(bytes, (id & kGroupMask) | kMoreGroups);
  std::ranges::reverse(bytes);
  return bytes;
}

std::optional<std::uint32_t> decodeId(Reader& reader) {
  std::uint32_t id = 0;
  while (const auto byte = reader.bigEndian(1)) {
    // An id that wrapped round could answer somebody else's request.
    if (id > std::numeric_limits<std::uint32_t>::max() >> kGroupBits) break;
    id = id << kGroupBits | (*byte & kGroupMask);
    if ((*byte & kMoreGroups) == 0) return id;
  }
  // Reached when the bytes end before a group without the more-bit, or when another group would
  // not fit into 32 bits.
  return std::nullopt;
}

std::optional<Bytes> encodeRoute(const Message::Route& route, const Echo& report) {
  Bytes bytes;
  if (const auto* number = std::get_if<std::uint32_t>(&route)) {
    if (*number > kLargestRouteNumber) {
      callIfSet(report, "route number is overflow");
      return std::nullopt;
    }
    append(bytes, *number >> 8);
    append(bytes, *number);
    return bytes;
  }
  const auto* text = std::get_if<std::string>(&route);
  // No route goes out as an empty text, a single zero length byte. The limit below counts encoded
  // bytes: 128 bytes of 0x80 or more already make 256.
  const Bytes encoded = text ? Protocol::strencode(*text) : Bytes();
  if (encoded.size() > kLongestRoute) {
    callIfSet(report, "route maxlength is overflow");
    return std::nullopt;
  }
  append(bytes, encoded.size());
  return bytes + encoded;
}

std::optional<Message::Route> decodeRoute(Reader& reader, bool compressed) {
  if (compressed) return reader.bigEndian(2);
  const auto length = reader.bigEndian(1);
  const auto text = length ? reader.take(*length) : std::nullopt;
  if (!text) return std::nullopt;
  return Protocol::strdecode(*text);
}

}  // namespace

Bytes Package::encode(Type type, ByteView body) {
  Bytes bytes;
  append(bytes, type & kGroupMask);
  // A size of 300 is split into 0, 2 and 44, as 2 * 128 + 44. Bits above the 21st are cut off, so
  // a body must not exceed `kLargestOutgoingBody`.
  for (const int group : {2, 1, 0}) append(bytes, body.size() >> (group * kGroupBits) & kGroupMask);
  return bytes.append(body);
}

std::optional<Package::Head> Package::decodeHead(ByteView bytes) {
  const auto head = Reader(bytes).bigEndian(kHeadSize);
  if (!head) return std::nullopt;
  // 04 00 01 2C gives type 4 and length 300. The type is not checked, so it may be none of the
  // named ones.
  return Head{.type = static_cast<Type>(*head >> 24), .length = *head & 0xFFFFFF};
}

std::optional<ByteView> Package::first(ByteView bytes) {
  const auto head = decodeHead(bytes);
  // The head is tested first: with fewer than four bytes the unsigned subtraction would wrap to a
  // huge number.
  if (!head || bytes.size() - kHeadSize < head->length) return std::nullopt;
  return bytes.substr(0, kHeadSize + head->length);
}

std::vector<ByteView> Package::split(ByteView bytes) {
  std::vector<ByteView> packages;
  while (const auto whole = first(bytes)) {
    packages.push_back(*whole);
    bytes.remove_prefix(whole->size());
  }
  return packages;
}

std::vector<Package::protocolPackage> Package::decode(ByteView bytes) {
  std::vector<protocolPackage> packages;
  for (const ByteView whole : split(bytes)) {
    packages.push_back({.type = decodeHead(whole)->type, .body = Bytes(whole.substr(kHeadSize))});
  }
  return packages;
}

std::optional<Bytes> Message::encode(const protocolMessage& message, const Echo& report) {
  if (message.type > TYPE_PUSH) {
    callIfSet(report, fmt::format("unkonw message _type: {}", static_cast<int>(message.type)));
  }
  Bytes bytes;
  // The lowest bit tells the route's kind: a push with a numbered route gives 3 << 1 | 1 = 7.
  append(bytes, message.type << 1 | (message.compressRoute() ? 1 : 0));
  if (carriesId(message.type)) bytes += encodeId(message.id);
  if (carriesRoute(message.type)) {
    const auto route = encodeRoute(message.route, report);
    if (!route) return std::nullopt;
    bytes += *route;
  }
  return bytes + message.body;
}

std::optional<Message::protocolMessage> Message::decode(ByteView bytes) {
  Reader reader(bytes);
  const auto flag = reader.bigEndian(1);
  if (!flag) return std::nullopt;

  // Three bits can also say 4 to 7; such a message has neither id nor route, and everything after
  // the flag is its body.
  protocolMessage message{.type = static_cast<Type>(*flag >> 1 & 0x07)};
  if (carriesId(message.type)) {
    const auto id = decodeId(reader);
    if (!id) return std::nullopt;
    message.id = *id;
  }
  if (carriesRoute(message.type)) {
    auto route = decodeRoute(reader, (*flag & 0x01) != 0);
    if (!route) return std::nullopt;
    message.route = std::move(*route);
  }
  message.body = reader.rest();
  return message;
}

Bytes Protocol::strencode(std::string_view text) {
  Bytes bytes;
  for (const unsigned char byte : text) {
    if (byte < 0x80) {
      append(bytes, byte);
    } else {
      // 0xE9 becomes C3 A9: its top two bits go into the first byte, its low six into the second.
      append(bytes, 0xC0 | byte >> 6);
      append(bytes, 0x80 | (byte & 0x3F));
    }
  }
  return bytes;
}

std::vector<std::string> Protocol::strdecode2(ByteView bytes) {
  std::vector<std::string> pieces(1);
  int controlBytes = 0;
  // Without a brace or bracket the search answers npos, at which `substr` would throw; the size
  // gives an empty view instead, and so one empty piece.
  for (const char byte : bytes.substr(std::min(bytes.find_first_of("{["), bytes.size()))) {
    if (static_cast<unsigned char>(byte) >= 0x20) {
      pieces.back() += byte;
    } else if (++controlBytes % 2 == 0) {
      // The count runs on across ordinary bytes: `{a`, 01, `b}`, 02, `[c]` gives the pieces `{ab}`
      // and `[c]`.
      pieces.emplace_back();
    }
  }
  return pieces;
}

}  // namespace quibbel::net
