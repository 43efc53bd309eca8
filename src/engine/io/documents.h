// The documents folder: pictures, saved drawings and archives. A name is one or more plain file
// names joined by "/"; any other name finds nothing and writes nothing, so none can lead out of the
// folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel {

class Documents {
 public:
  explicit Documents(std::filesystem::path folder);
  /// A folder that may change, as the account whose documents these are does. It is made when
  /// something is first written into it.
  explicit Documents(std::function<std::filesystem::path()> folder);

  /// Where the file is, or would be; nothing for a name that is refused.
  std::optional<std::filesystem::path> path(std::string_view name) const;

  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  /// The sorted names of a folder's entries, hidden ones aside; by default those at the top.
  std::vector<std::string> list(std::string_view folder = {}) const;

  /// Replaces the file atomically, and makes the folders that lead to it.
  bool write(std::string_view name, std::string_view content);
  bool makeFolder(std::string_view name);
  /// Whether there was something to remove.
  bool remove(std::string_view name);

 private:
  /// Makes the documents folder, and the folder `inside` it.
  bool makeFolders(const std::filesystem::path& inside) const;

  std::function<std::filesystem::path()> folder_;
};

}  // namespace quibbel
