#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

namespace quibbel {
namespace {

namespace fs = std::filesystem;

// File systems allow 255 bytes; the rest is room for the temporary file's additions.
constexpr std::size_t kLongestName = 200;

bool writeAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written >= 0) {
      content.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

std::error_code lastError() { return {errno, std::generic_category()}; }

/// Clears the temporary name of whatever stands there: what a killed write left, or a link or a
/// folder that would refuse every write. A link is taken away, never followed.
bool clearTemporary(const fs::path& temporary, std::error_code& failure) {
  struct stat found {};
  if (::lstat(temporary.c_str(), &found) != 0) {
    if (errno == ENOENT) return true;
    failure = lastError();
    return false;
  }
  if (S_ISDIR(found.st_mode)) return fs::remove_all(temporary, failure) > 0 && !failure;
  if (::unlink(temporary.c_str()) == 0) return true;
  failure = lastError();
  return false;
}

/// Makes a rename inside the folder survive a power cut.
void syncFolder(const fs::path& path) {
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
  return std::ranges::none_of(name, [](unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '/' || byte == '\\';
  });
}

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  // A stream would take an error in the middle of the file for its end.
  std::string content;
  std::array<char, 1 << 16> block{};
  ssize_t got = 0;
  while ((got = ::read(file, block.data(), block.size())) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    content.append(block.data(), static_cast<std::size_t>(got));
  }
  ::close(file);
  if (got < 0) return std::nullopt;
  return content;
}

bool writeFileAtomically(const fs::path& path, std::string_view content) {
  std::error_code ignored;
  return writeFileAtomically(path, content, ignored);
}

bool writeFileAtomically(const fs::path& path, std::string_view content, std::error_code& failure) {
  failure.clear();
  // The name is always the same, so that killed writes leave at most one file behind.
  const fs::path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
  if (!clearTemporary(temporary, failure)) return false;
  const int file =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) {
    failure = lastError();
    return false;
  }
  bool done = writeAll(file, content) && ::fsync(file) == 0;
  if (!done) failure = lastError();
  if (::close(file) != 0 && done) {
    failure = lastError();
    done = false;
  }
  if (done && std::rename(temporary.c_str(), path.c_str()) != 0) {
    failure = lastError();
    done = false;
  }
  if (!done) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(path.parent_path());
  return true;
}

bool addFileName(const fs::path& path, const fs::path& name) {
  if (::link(path.c_str(), name.c_str()) != 0) return false;
  syncFolder(name.parent_path());
  return true;
}

bool makePrivateFolder(const fs::path& path) {
  std::error_code error;
  if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  return fs::is_directory(path, error);
}

}  // namespace quibbel
