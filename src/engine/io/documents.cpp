/*
 * Turns document names into paths below a folder that is looked up anew for each call, and reads,
 * lists, writes or removes what is there. Every name passes through path(), so a refused one ends
 * as false or nothing before the disk is touched.
 */
#include "engine/io/documents.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/io/files.h"

namespace quibbel {

namespace fs = std::filesystem;

// Unlike the other constructor, this one fixes the folder and makes it at once.
Documents::Documents(fs::path folder) : folder_([folder] { return folder; }) {
  makePrivateFolder(folder);
}

Documents::Documents(std::function<fs::path()> folder) : folder_(std::move(folder)) {}

std::optional<fs::path> Documents::path(std::string_view name) const {
  // Each part is checked by itself: "a/b.png" passes, while "a/../b.png" fails on its "..".
  if (name.empty() || !std::ranges::all_of(splitString(name, '/'), isPlainFileName)) {
    return std::nullopt;
  }
  return folder_() / name;
}

bool Documents::exists(std::string_view name) const {
  std::error_code error;
  const auto file = path(name);
  return file && fs::exists(*file, error);
}

std::optional<std::string> Documents::read(std::string_view name) const {
  const auto file = path(name);
  return file ? readFile(*file) : std::nullopt;
}

std::vector<std::string> Documents::list(std::string_view folder) const {
  // An empty name means the top folder here, though path() refuses it.
  const auto place = folder.empty() ? folder_() : path(folder);
  if (!place) return {};
  std::vector<std::string> names;
  std::error_code error;
  // A missing folder sets the error and gives no entries, so the list is empty.
  for (const auto& entry : fs::directory_iterator(*place, error)) {
    std::string name = entry.path().filename();
    if (!name.starts_with('.')) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

bool Documents::write(std::string_view name, std::string_view content) {
  const auto file = path(name);
  return file && makeFolders(file->parent_path()) && writeFileAtomically(*file, content);
}

bool Documents::makeFolder(std::string_view name) {
  const auto folder = path(name);
  return folder && makeFolders(*folder);
}

bool Documents::makeFolders(const fs::path& inside) const {
  // The documents folder is the owner's alone, also when it is made for what goes into it.
  return makePrivateFolder(folder_()) && makePrivateFolder(inside);
}

bool Documents::remove(std::string_view name) {
  std::error_code error;
  const auto file = path(name);
  // A folder goes only when it is empty.
  return file && fs::remove(*file, error);
}

}  // namespace quibbel
