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
  int lockError = 0;
  if (makePrivateFolder(path_)) {
    // A link in its place would have the lock made, or taken, elsewhere.
    lock_ = ::open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    lockError = errno;
    folder_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (lock_ < 0 && lockError == ELOOP) {
    closeAll();
    throw DataFolderError(fmt::format(
        "The lock file in the data folder {} is a link, which is not followed.", path_.string()));
  }
  if (lock_ < 0 || folder_ < 0) {
    closeAll();
    throw DataFolderError(fmt::format("Cannot write to the data folder {}.", path_.string()));
  }
  // The folder itself is held too, as deleting the lock file cannot undo that; the lock file is
  // what earlier versions hold. The system releases both however the process ends. A file system
  // without locks is let pass.
  for (const int held : {folder_, lock_}) {
    if (::flock(held, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      closeAll();
      throw DataFolderError(fmt::format(
          "Another window is using the data folder {}; use --data-dir for a second player.",
          path_.string()));
    }
  }
}

void DataFolder::closeAll() {
  for (int* held : {&lock_, &folder_}) {
    if (*held >= 0) ::close(*held);
    *held = -1;
  }
}

DataFolder::~DataFolder() {
  closeAll();
  std::error_code ignored;
  if (temporary_) fs::remove_all(path_, ignored);
}

}  // namespace quibbel
