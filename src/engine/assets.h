// The built assets, by the names that the game gives them, such as "images/mask/levelmask.jpg".
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quibbel {

class Bitmap;

class Assets {
 public:
  /// The folder ../share/quibbel as seen from the running program.
  static std::filesystem::path besideProgram();

  /// An empty folder stands for `besideProgram`.
  explicit Assets(std::filesystem::path folder);

  std::filesystem::path path(std::string_view name) const { return folder_ / name; }
  bool exists(std::string_view name) const;
  /// The file's bytes; nothing when it cannot be read.
  std::optional<std::string> text(std::string_view name) const;
  /// Nothing when the picture is missing. It is shared for as long as anyone holds it.
  std::shared_ptr<const Bitmap> bitmap(std::string_view name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::weak_ptr<const Bitmap>> bitmaps_;
};

}  // namespace quibbel
