/*
 * Resolves asset names against one folder and shares loaded pictures among their holders.
 */
#include "engine/assets.h"

#include <utility>

#include "engine/io/files.h"
#include "engine/scene/bitmap.h"

namespace quibbel {

std::filesystem::path Assets::besideProgram() {
  std::error_code ignored;
  // A program at /opt/bin/game gives /opt/share/quibbel. If the link cannot be read, the result is
  // the relative path share/quibbel.
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return program.parent_path().parent_path() / "share" / "quibbel";
}

Assets::Assets(std::filesystem::path folder)
    : folder_(folder.empty() ? besideProgram() : std::move(folder)) {}

bool Assets::exists(std::string_view name) const {
  std::error_code ignored;
  return std::filesystem::exists(path(name), ignored);
}

std::optional<std::string> Assets::text(std::string_view name) const {
  return readFile(path(name));
}

std::shared_ptr<const Bitmap> Assets::bitmap(std::string_view name) {
  // The weak pointer lets a picture go with its last holder; the next call loads it again.
  auto& known = bitmaps_[std::string(name)];
  std::shared_ptr<const Bitmap> picture = known.lock();
  if (!picture) known = picture = Bitmap::load(path(name));
  return picture;
}

}  // namespace quibbel
