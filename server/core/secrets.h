// Values that must not be guessed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quibbel::server {

/// 128 unpredictable bits as 32 hexadecimal digits.
std::string randomToken();
/// The SHA-256 digest of a key or a token, in hexadecimal: what is kept of it instead of itself.
std::string digestOfKey(std::string_view key);
/// Compares in a time that does not tell where two texts differ.
bool sameSecret(std::string_view a, std::string_view b);

/// Lets only the server's owner read and write a file, or use a folder.
void keepPrivate(const std::filesystem::path& path);
/// Creates a folder, and the folders above it, for the owner alone; one that exists becomes so too.
void privateFolder(const std::filesystem::path& folder);
/// Creates an empty file that only the owner may read, unless there is one, which becomes so too.
void privateFile(const std::filesystem::path& file);

}  // namespace quibbel::server
