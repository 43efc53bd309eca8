/*
 * Reads, writes and lists files for the build steps, and skips a build whose inputs are unchanged.
 * A record for each product, kept under `.built` in the output folder, holds a hash of the
 * builder's version and one of the inputs, and both must match for the build to be skipped.
 */
#include "tools/asset_builder/workspace.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quibbel::assets {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const fs::path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushing brings a failed write to light here; the destructor would close the file without
  // reporting it.
  if (!(out << content).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // A directory is listed in no particular order, so sorting makes the steps run alike everywhere.
  std::ranges::sort(files);
  return files;
}

Workspace::Workspace(fs::path sources, fs::path output, std::string_view builderVersion)
    : sources_(std::move(sources)),
      output_(std::move(output)),
      builderDigest_(std::hash<std::string_view>{}(builderVersion)) {}

void Workspace::buildIfChanged(std::string_view name, std::string_view inputs,
                               const std::function<void()>& build) const {
  const fs::path record = output_ / ".built" / name;
  const auto digest =
      fmt::format("{:x} {:x}", builderDigest_, std::hash<std::string_view>{}(inputs));
  // Only the record is consulted, not the product itself.
  if (fs::exists(record) && readFile(record) == digest) return;
  // A build that fails half way must not leave its product looking current.
  fs::remove(record);
  build();
  writeFile(record, digest);
}

}  // namespace quibbel::assets
