// The two folders that every step of the asset builder works between, and its record of what is
// already built.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel::assets {

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Makes the file's folder when it is missing. Throws when the file cannot be written.
void writeFile(const std::filesystem::path& file, std::string_view content);

/// The files of a folder that have the extension (".svg"), in the order of their names.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                           std::string_view extension);

class Workspace {
 public:
  /// Whatever was built under another `builderVersion` counts as out of date.
  Workspace(std::filesystem::path sources, std::filesystem::path output,
            std::string_view builderVersion);

  const std::filesystem::path& sources() const { return sources_; }
  const std::filesystem::path& output() const { return output_; }

  /// Runs `build` unless the product called `name` was last built from the same `inputs`.
  void buildIfChanged(std::string_view name, std::string_view inputs,
                      const std::function<void()>& build) const;

 private:
  std::filesystem::path sources_;
  std::filesystem::path output_;
  std::size_t builderDigest_;
};

}  // namespace quibbel::assets
