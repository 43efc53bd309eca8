#include "server/accounts/passwords.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/base/strings.h"
#include "server/core/secrets.h"

namespace quibbel::server {
namespace {

constexpr std::uint64_t kBlockSize = 8;
constexpr std::uint64_t kMostMemory = 1 << 30;

constexpr int kHighestCost = 30;

std::string stretch(std::string_view digest, std::string_view salt, int cost) {
  // A stored cost could be anything, and a shift by 64 or more means nothing.
  if (cost < 1 || cost > kHighestCost) throw std::runtime_error("no such password cost");
  std::array<unsigned char, 32> key{};
  const auto* saltBytes = reinterpret_cast<const unsigned char*>(salt.data());
  if (EVP_PBE_scrypt(digest.data(), digest.size(), saltBytes, salt.size(), std::uint64_t{1} << cost,
                     kBlockSize, 1, kMostMemory, key.data(), key.size()) != 1) {
    throw std::runtime_error("scrypt failed");
  }
  return fmt::format("{:02x}", fmt::join(key, ""));
}

/// Five numbers taken from the name's first bytes and its length, as a list without blanks.
std::string nameMessage(std::string_view name, const DigestRules& rules) {
  const int length = textLength(name);
  const auto byte = [&](std::size_t index, int fallback) {
    if (index >= name.size()) return fallback;
    return static_cast<unsigned char>(name[index]) % rules.divisor;
  };
  return fmt::format("[{},{},{},{},{}]", byte(0, rules.fallback), byte(1, rules.fallback) + length,
                     rules.constant, byte(3, rules.fallback + length) + length,
                     byte(4, rules.fallback + length));
}

}  // namespace

Json sealPassword(std::string_view digest, int cost) {
  const std::string salt = randomToken();
  return Json::object({{"cost", cost}, {"salt", salt}, {"key", stretch(digest, salt, cost)}});
}

bool passwordFits(const Json& sealed, std::string_view digest) {
  return sameSecret(sealed["key"].asString(),
                    stretch(digest, sealed["salt"].asString(), sealed["cost"].asInt()));
}

std::string passwordDigest(std::string_view password, std::string_view name,
                           const DigestRules& rules) {
  const std::string message = nameMessage(name, rules);
  std::array<unsigned char, 16> digest{};
  // A null key would mean "no key given", which is not the same as an empty one.
  const char* key = password.empty() ? "" : password.data();
  if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "MD5", nullptr, key, password.size(),
                 reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                 digest.data(), digest.size(), nullptr)) {
    throw std::runtime_error("HMAC-MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace quibbel::server
