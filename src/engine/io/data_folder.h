// The folder that holds one player's files. It is locked while in use, since two windows that
// shared it would overwrite each other's saves.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace quibbel {

/// Its text is one line that can be shown to the player.
struct DataFolderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A new, empty folder that only this user can enter. Throws DataFolderError when there is none.
std::filesystem::path makeTemporaryFolder();

class DataFolder {
 public:
  /// Makes the folder when it is missing; throws DataFolderError when it cannot, or when the folder
  /// is in use. An empty path gives a temporary folder, which is removed afterwards.
  explicit DataFolder(const std::filesystem::path& path = {});
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  void closeAll();

  bool temporary_;
  std::filesystem::path path_;
  int lock_ = -1;
  int folder_ = -1;
};

}  // namespace quibbel
