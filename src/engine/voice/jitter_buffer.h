// Turns packets that come late, out of order or not at all into a steady stream, by holding a few
// back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quibbel::voice {

class JitterBuffer {
 public:
  /// Playing starts with this many packets in hand, and starts again so after running dry.
  static constexpr std::size_t kStartDepth = 4;
  /// Beyond this the oldest are dropped, so that the talk does not fall behind.
  static constexpr std::size_t kMaxDepth = 12;

  void push(std::uint16_t sequence, std::string payload);
  /// The next payload, which is empty for a lost packet; nothing while the stream is silent.
  std::optional<std::string> pop();

 private:
  /// By their sequence numbers, counted on past the point where those wrap.
  std::map<std::int64_t, std::string> packets_;
  std::optional<std::int64_t> newest_;
  std::optional<std::int64_t> played_;
  bool playing_ = false;
};

}  // namespace quibbel::voice
