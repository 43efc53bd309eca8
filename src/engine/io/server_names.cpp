#include "engine/io/server_names.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdint>

namespace quibbel {
namespace {

namespace fs = std::filesystem;

/// Room for the server in a name. With the longest stem and the endings added to it, a name stays
/// far below the 255 bytes that a folder takes.
constexpr std::size_t kLongestServerPart = 64;
/// What is kept of a long server's letters, before its hash.
constexpr std::size_t kKeptLetters = kLongestServerPart - 17;

constexpr std::string_view kRecordStem = "preferences";
constexpr std::string_view kDocumentsStem = "documents";

/// FNV-1a: the same hash in every run and on every machine.
std::uint64_t hashOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

/// The server in letters that any folder takes, however long.
std::string lettersOf(std::string_view server) {
  std::string letters;
  for (const char c : server) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
    letters += plain ? c : '_';
  }
  return letters;
}

}  // namespace

std::string nameForServer(std::string_view stem, std::string_view server, std::string_view ending) {
  std::string letters = lettersOf(server);
  if (letters.size() > kLongestServerPart) {
    letters = fmt::format("{}-{:016x}", letters.substr(0, kKeptLetters), hashOf(server));
  }
  return fmt::format("{}-{}{}", stem, letters, ending);
}

fs::path recordFileFor(const fs::path& folder, std::string_view server) {
  fs::path file = folder / nameForServer(kRecordStem, server, ".json");
  // Earlier versions named a long server's record by the whole server, which is opened where it
  // is and no other has been made. A name too long for the folder is not there.
  fs::path whole = folder / fmt::format("{}-{}.json", kRecordStem, lettersOf(server));
  std::error_code error;
  if (whole != file && !fs::exists(fs::symlink_status(file, error)) &&
      fs::exists(fs::symlink_status(whole, error))) {
    return whole;
  }
  return file;
}

fs::path documentsFolderOf(const fs::path& file) {
  const std::string stem = file.stem().string();
  // The server's part of the record's name, with its dash, is taken as it is, shortened and
  // hashed alike.
  const bool ofAServer = stem.starts_with(kRecordStem) && stem.size() > kRecordStem.size() &&
                         stem[kRecordStem.size()] == '-';
  const std::string_view server =
      ofAServer ? std::string_view(stem).substr(kRecordStem.size()) : "";
  return file.parent_path() / fmt::format("{}{}", kDocumentsStem, server);
}

}  // namespace quibbel
