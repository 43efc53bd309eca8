#include "server/accounts/passwords.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "server/core/secrets.h"

namespace quibbel::server {
namespace {

constexpr std::uint64_t kBlockSize = 8;
constexpr std::uint64_t kMostMemory = 1 << 30;

std::string stretch(std::string_view digest, std::string_view salt, int cost) {
  std::array<unsigned char, 32> key{};
  const auto* saltBytes = reinterpret_cast<const unsigned char*>(salt.data());
  if (EVP_PBE_scrypt(digest.data(), digest.size(), saltBytes, salt.size(), std::uint64_t{1} << cost,
                     kBlockSize, 1, kMostMemory, key.data(), key.size()) != 1) {
    throw std::runtime_error("scrypt failed");
  }
  return fmt::format("{:02x}", fmt::join(key, ""));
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

}  // namespace quibbel::server
