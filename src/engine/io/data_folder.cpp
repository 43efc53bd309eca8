#include "engine/io/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/io/files.h"

namespace quibbel {

namespace fs = std::filesystem;

fs::path makeTemporaryFolder() {
  std::string name = fs::temp_directory_path() / "quibbel-XXXXXX";
  if (!::mkdtemp(name.data())) throw DataFolderError("Cannot make a temporary data folder.");
  return name;
}

DataFolder::DataFolder(const fs::path& path)
    : temporary_(path.empty()), path_(temporary_ ? makeTemporaryFolder() : fs::absolute(path)) {
  if (makePrivateFolder(path_)) {
    lock_ = ::open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  }
  if (lock_ < 0) {
    throw DataFolderError(fmt::format("Cannot write to the data folder {}.", path_.string()));
  }
  // The system releases the lock however the process ends. A file system without locks is let pass.
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(lock_);
    throw DataFolderError(fmt::format(
        "Another window is using the data folder {}; use --data-dir for a second player.",
        path_.string()));
  }
}

DataFolder::~DataFolder() {
  ::close(lock_);
  std::error_code ignored;
  if (temporary_) fs::remove_all(path_, ignored);
}

}  // namespace quibbel
