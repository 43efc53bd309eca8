/*
 * Makes random tokens, digests and compares secrets, and creates files and folders that only their
 * owner can use. Failures of OpenSSL or of creating a file are thrown, so no caller goes on with a
 * weak or missing value.
 */
#include "server/core/secrets.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <span>
#include <stdexcept>

namespace quibbel::server {

std::string randomToken() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no randomness");
  // Two digits for each byte keep the length at 32: a byte of 10 gives 0a, not a.
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string digestOfKey(std::string_view key) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(key.data(), key.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("no digest");
  }
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

bool sameSecret(std::string_view a, std::string_view b) {
  // The sizes must match first, as CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void keepPrivate(const std::filesystem::path& path) {
  using std::filesystem::perms;
  const bool isFolder = std::filesystem::is_directory(path);
  std::filesystem::permissions(
      path, isFolder ? perms::owner_all : perms::owner_read | perms::owner_write);
}

void privateFolder(const std::filesystem::path& folder) {
  // Missing parents are made first, because create_directory makes one level only. Parents that
  // exist keep their permissions.
  if (folder.has_parent_path() && !std::filesystem::exists(folder.parent_path())) {
    privateFolder(folder.parent_path());
  }
  std::filesystem::create_directory(folder);
  keepPrivate(folder);
}

void privateFile(const std::filesystem::path& file) {
  // Made with its final mode, so that it is never open to others for a moment.
  const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (handle < 0) throw std::runtime_error("cannot create " + file.string());
  ::close(handle);
  // The mode given to open applies only to a new file, so an older one is narrowed here; its
  // contents stay.
  keepPrivate(file);
}

}  // namespace quibbel::server
