/*
 * Translates between raw frames and the calls, responses and pushes of the server. Incoming bytes
 * are split by readPackages, and readCall then takes a message apart, with both drawing on a
 * Reader that remembers any read past the end. Input that does not parse gives nullopt, never an
 * exception. Outgoing messages get their head from writeResponse or writePush and are wrapped by
 * writePackage.
 */
#include "server/wire/codec.h"

#include <stdexcept>

namespace quibbel::server::wire {
namespace {

enum MessageType { kRequest, kNotify, kResponse, kPush };

constexpr unsigned kNumberedRoute = 0x01;
constexpr unsigned kMoreGroups = 0x80;
constexpr int kLongestId = 4;
constexpr std::size_t kLongestBody = 0xFFFFFF;

/// Reads from the front of some bytes. Reading past their end gives zeros and is remembered.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  // Gives fewer bytes than asked for when they run out. The prefix removed is the size actually
  // taken, as removing more than is left would be undefined. Callers can read on and check overrun
  // once at the end.
  std::string_view take(std::size_t count) {
    overrun_ = overrun_ || count > rest_.size();
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }
  unsigned byte() {
    const std::string_view taken = take(1);
    return taken.empty() ? 0 : static_cast<unsigned char>(taken.front());
  }
  std::string_view rest() const { return rest_; }
  bool overrun() const { return overrun_; }

 private:
  std::string_view rest_;
  bool overrun_ = false;
};

// Seven bits a byte, highest group first, with the top bit set on all but the last: 0x82 0x2C
// gives 2 * 128 + 44 = 300. A fourth byte that still announces more is refused.
std::optional<std::uint32_t> readId(Reader& reader) {
  std::uint32_t id = 0;
  for (int i = 0; i < kLongestId; ++i) {
    const unsigned group = reader.byte();
    id = id << 7 | (group & ~kMoreGroups);
    if ((group & kMoreGroups) == 0) return id;
  }
  return std::nullopt;
}

char toByte(std::size_t value) { return static_cast<char>(value & 0xFF); }

}  // namespace

std::optional<std::vector<Package>> readPackages(std::string_view frame) {
  std::vector<Package> packages;
  Reader reader(frame);
  while (!reader.rest().empty()) {
    const auto type = static_cast<PackageType>(reader.byte());
    std::size_t length = 0;
    for (int i = 0; i < 3; ++i) {
      const unsigned group = reader.byte();
      if (group > 0x7F) return std::nullopt;
      // Each byte adds seven bits, so 0, 1, 2 gives 130.
      length = length << 7 | group;
    }
    packages.push_back({type, reader.take(length)});
  }
  if (reader.overrun()) return std::nullopt;
  return packages;
}

std::optional<Call> readCall(std::string_view message) {
  Reader reader(message);
  const unsigned flag = reader.byte();
  const unsigned type = flag >> 1 & 0x07;
  if (type != kRequest && type != kNotify) return std::nullopt;

  Call call;
  if (type == kRequest) {
    call.id = readId(reader);
    if (!call.id) return std::nullopt;
  }
  std::string_view name;
  if ((flag & kNumberedRoute) != 0) {
    // Read in its own statement, because C++ does not fix which operand of | is evaluated first.
    const unsigned high = reader.byte();
    call.routeNumber = high << 8 | reader.byte();
  } else {
    name = reader.take(reader.byte());
  }
  auto route = readText(name);
  auto body = readText(reader.rest());
  if (reader.overrun() || !route || !body) return std::nullopt;
  call.route = std::move(*route);
  call.body = std::move(*body);
  return call;
}

// Turns UTF-8 into one byte per character, which works up to U+00FF, hence only the lead bytes
// 0xC2 and 0xC3. For 0xC3 0xA9 the low eight bits of the sum are 0xE9. A lead byte at the very end
// reads a zero next and is refused.
std::optional<std::string> readText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (Reader reader(bytes); !reader.rest().empty();) {
    unsigned value = reader.byte();
    if (value > 0x7F) {
      const unsigned low = reader.byte();
      if ((value != 0xC2 && value != 0xC3) || (low & 0xC0) != 0x80) return std::nullopt;
      value = value << 6 | (low & 0x3F);
    }
    text += toByte(value);
  }
  return text;
}

std::string writePackage(PackageType type, std::string_view body) {
  const std::size_t length = body.size();
  if (length > kLongestBody) throw std::length_error("package too long");
  // Eight bits a byte, highest first: a length of 300 is written as 0, 1, 44.
  std::string bytes{static_cast<char>(type), toByte(length >> 16), toByte(length >> 8),
                    toByte(length)};
  return bytes += body;
}

std::string writeResponse(std::uint32_t id, std::string_view body) {
  // Starts with the last group and inserts higher ones before it, right after the flag byte, in
  // the order readId expects.
  std::string message{toByte(kResponse << 1), toByte(id & 0x7F)};
  while ((id >>= 7) != 0) message.insert(1, 1, toByte(id | kMoreGroups));
  return writePackage(PackageType::data, message += body);
}

std::string writePush(int routeNumber, std::string_view body) {
  std::string message{toByte(kPush << 1 | kNumberedRoute), toByte(routeNumber >> 8),
                      toByte(routeNumber)};
  return writePackage(PackageType::data, message += body);
}

}  // namespace quibbel::server::wire
