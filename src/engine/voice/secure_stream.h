// The SRTP streams between two members, one in each direction. Their keys come from an X25519
// exchange, so that none is ever written into the signalling.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quibbel::voice {

inline constexpr int kOpusPayloadType = 111;

struct SpeechPacket {
  std::uint16_t sequence = 0;
  std::string payload;
};

class SecureStream {
 public:
  SecureStream();
  ~SecureStream();

  /// In Base64, for the other member.
  const std::string& publicKey() const { return publicKey_; }
  /// Answers whether the other member's key is usable. Only the first usable one is taken.
  bool agreeWith(const std::string& peerKey);

  /// The next datagram; nothing before the keys are agreed.
  std::optional<std::string> seal(std::string_view payload);
  /// Nothing for a datagram that is forged, damaged or repeated.
  std::optional<SpeechPacket> open(std::string datagram);

 private:
  struct Secrets;

  std::unique_ptr<Secrets> secrets_;
  std::string publicKey_;
  std::uint32_t sent_ = 0;
};

}  // namespace quibbel::voice
