/*
 * Encrypts and decrypts the speech packets of one call. The constructor makes a fresh X25519 key
 * pair, and `agreeWith` combines it with the other member's public key into one SRTP cipher for
 * each direction. Until that succeeds, `seal` and `open` return nothing. `seal` builds the RTP
 * header itself and counts packets in `sent_`; `open` hands the sequence number back with the
 * payload, so that the receiver can put packets in order.
 */
#include "engine/voice/secure_stream.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <srtp2/srtp.h>

#include <array>
#include <stdexcept>

#include "engine/voice/headset.h"

namespace quibbel::voice {
namespace {

constexpr std::size_t kKeyBytes = 32;
// Base64 turns each 3 bytes, or part of 3, into 4 characters: 32 bytes make 11 groups, so 44
// characters, the last of them padding.
constexpr std::size_t kKeyTextLength = 44;
constexpr std::size_t kHeaderBytes = 12;
constexpr int kRtpVersion = 0x80;
/// Each stream has a key and a transport to itself, so all can go by one number.
constexpr std::uint32_t kSource = 1;

using Key = std::array<unsigned char, kKeyBytes>;
using KeyPair = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cipher = std::unique_ptr<srtp_ctx_t, decltype(&srtp_dealloc)>;

const unsigned char* bytesOf(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string publicKeyOf(const EVP_PKEY* pair) {
  Key key{};
  std::size_t size = key.size();
  if (!pair || EVP_PKEY_get_raw_public_key(pair, key.data(), &size) != 1) {
    throw std::runtime_error("no key could be made for voice chat");
  }
  // One more than the text, for the terminating zero that `EVP_EncodeBlock` writes.
  std::array<unsigned char, kKeyTextLength + 1> text{};
  return {text.begin(), text.begin() + EVP_EncodeBlock(text.data(), key.data(), kKeyBytes)};
}

std::optional<Key> sharedSecret(EVP_PKEY* own, const std::string& peerKey) {
  // Decoding counts the padding as a byte, so 44 characters give 33 bytes. The buffer has room for
  // them, and only the first 32 are used as the key.
  std::array<unsigned char, kKeyTextLength> raw{};
  if (peerKey.size() != kKeyTextLength ||
      EVP_DecodeBlock(raw.data(), bytesOf(peerKey), kKeyTextLength) < 0) {
    return std::nullopt;
  }
  const KeyPair peer(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, raw.data(), kKeyBytes),
                     &EVP_PKEY_free);
  const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> exchange(
      EVP_PKEY_CTX_new(own, nullptr), &EVP_PKEY_CTX_free);
  Key secret{};
  std::size_t size = secret.size();
  const bool agreed = peer && exchange && EVP_PKEY_derive_init(exchange.get()) == 1 &&
                      EVP_PKEY_derive_set_peer(exchange.get(), peer.get()) == 1 &&
                      EVP_PKEY_derive(exchange.get(), secret.data(), &size) == 1;
  return agreed ? std::optional(secret) : std::nullopt;
}

/// The cipher of what the member with `senderKey` sends.
Cipher makeCipher(const Key& secret, const std::string& senderKey) {
  // A static local, so the library is started once, before the first cipher is created.
  [[maybe_unused]] static const srtp_err_status_t kStarted = srtp_init();
  Key key{};
  srtp_policy_t policy{};
  srtp_crypto_policy_set_rtp_default(&policy.rtp);
  srtp_crypto_policy_set_rtcp_default(&policy.rtcp);
  policy.ssrc = {ssrc_specific, kSource};
  // Mixing in the sender's key text gives each direction its own key from the one secret. Both
  // sides get the same result: A's outgoing cipher and B's incoming one both use A's public key
  // here.
  policy.key = HMAC(EVP_sha256(), secret.data(), kKeyBytes, bytesOf(senderKey), senderKey.size(),
                    key.data(), nullptr);
  srtp_t cipher = nullptr;
  const bool made = policy.key && srtp_create(&cipher, &policy) == srtp_err_status_ok;
  return {made ? cipher : nullptr, &srtp_dealloc};
}

// Writes the lowest `width` bytes, highest first; higher bits are dropped, so 65537 in two bytes
// becomes 0, 1.
void appendBigEndian(std::string& bytes, std::uint32_t value, int width) {
  while (width-- > 0) bytes.push_back(static_cast<char>(value >> (8 * width)));
}

}  // namespace

// Keeps the OpenSSL and libsrtp types out of the header. The stream's destructor is defined below
// this struct because deleting it needs the complete type.
struct SecureStream::Secrets {
  KeyPair pair{EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519"), &EVP_PKEY_free};
  Cipher outgoing{nullptr, &srtp_dealloc};
  Cipher incoming{nullptr, &srtp_dealloc};
};

SecureStream::SecureStream()
    : secrets_(std::make_unique<Secrets>()), publicKey_(publicKeyOf(secrets_->pair.get())) {}

SecureStream::~SecureStream() = default;

bool SecureStream::agreeWith(const std::string& peerKey) {
  // Our own key, reflected, would give both directions the same key stream.
  if (secrets_->outgoing || peerKey == publicKey_) return false;
  const auto secret = sharedSecret(secrets_->pair.get(), peerKey);
  // Nothing has been stored yet, so a later call may still succeed with another key.
  if (!secret) return false;
  secrets_->outgoing = makeCipher(*secret, publicKey_);
  secrets_->incoming = makeCipher(*secret, peerKey);
  return secrets_->outgoing && secrets_->incoming;
}

std::optional<std::string> SecureStream::seal(std::string_view payload) {
  if (!secrets_->outgoing) return std::nullopt;
  std::string datagram;
  appendBigEndian(datagram, kRtpVersion << 8 | kOpusPayloadType, 2);
  // The sequence number is the low 16 bits of `sent_` and returns to 0 after 65535, while the
  // timestamp goes on counting samples in 32 bits.
  appendBigEndian(datagram, sent_, 2);
  appendBigEndian(datagram, sent_ * kFrameSamples, 4);
  appendBigEndian(datagram, kSource, 4);
  datagram += payload;
  // Counted before encryption, so a packet that fails leaves a gap and its number is not used
  // again.
  ++sent_;

  int size = static_cast<int>(datagram.size());
  // `srtp_protect` works in place and appends its authentication tag, so room is added first.
  // `size` goes in as the length without that room and comes out as the length to keep.
  datagram.append(SRTP_MAX_TRAILER_LEN, '\0');
  if (srtp_protect(secrets_->outgoing.get(), datagram.data(), &size) != srtp_err_status_ok) {
    return std::nullopt;
  }
  datagram.resize(size);
  return datagram;
}

std::optional<SpeechPacket> SecureStream::open(std::string datagram) {
  int size = static_cast<int>(datagram.size());
  if (!secrets_->incoming || datagram.size() <= kHeaderBytes ||
      srtp_unprotect(secrets_->incoming.get(), datagram.data(), &size) != srtp_err_status_ok) {
    return std::nullopt;
  }
  datagram.resize(size);
  // Checked again now that the tag is gone: a packet with no payload must not reach the decoder,
  // which takes an empty one for a loss.
  if (datagram.size() <= kHeaderBytes) return std::nullopt;
  const unsigned char* header = bytesOf(datagram);
  return SpeechPacket{.sequence = static_cast<std::uint16_t>(header[2] << 8 | header[3]),
                      .payload = datagram.substr(kHeaderBytes)};
}

}  // namespace quibbel::voice
