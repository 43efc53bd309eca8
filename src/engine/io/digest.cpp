#include "engine/io/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace quibbel {

std::string hmacMd5(std::string_view key, std::string_view message) {
  std::array<unsigned char, 16> digest{};
  // OpenSSL takes a null key for "no key given", which is not the same as an empty one.
  const char* keyBytes = key.empty() ? "" : key.data();
  if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "MD5", nullptr, keyBytes, key.size(),
                 reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                 digest.data(), digest.size(), nullptr)) {
    throw std::runtime_error("HMAC-MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace quibbel
