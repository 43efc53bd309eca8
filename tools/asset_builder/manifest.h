// Reads the .frames manifests, in which one line describes one picture as a stack of layers.
// assets/README.md describes the format.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel::assets {

/// The order in which a word lists its translations.
inline constexpr std::array<std::string_view, 4> kLanguages = {"en", "de", "ja", "zh"};

struct Layer {
  std::string kind;
  std::vector<std::string> arguments;
  std::map<std::string, std::string> options;
  std::vector<Layer> children;  ///< What a template stands for; empty for a primitive.

  std::string argument(std::size_t index, const std::string& fallback = "") const;
  std::string option(const std::string& name, const std::string& fallback = "") const;
  double number(const std::string& name, double fallback) const;
  bool has(const std::string& name) const { return options.contains(name); }
};

/// One picture to draw. A line with an up/down pair or translated words yields several.
struct FrameRecipe {
  std::vector<std::string> names;
  int width = 0;
  int height = 0;
  std::vector<Layer> layers;
  bool pressed = false;
  std::size_t language = 0;  ///< An index into kLanguages.
  std::string origin;        ///< "file:line", for error messages.
};

struct Manifest {
  std::string image;  ///< Where the atlas goes, below the output folder.
  std::vector<FrameRecipe> frames;
};

/// Throws, naming `fileName` and the line, at the first line that is malformed. `templates` holds
/// the @define lines that all manifests share.
Manifest parseManifest(std::string_view text, std::string_view fileName,
                       std::string_view templates = {});

/// Reads a manifest together with the shared templates of the `sources` folder.
Manifest loadManifest(const std::filesystem::path& file, const std::filesystem::path& sources);

/// A text that changes whenever the manifest's pictures would: its layers and their SVG files.
std::string fingerprint(const Manifest& manifest, const std::filesystem::path& sources);

std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Throws unless the whole text is a number.
double parseNumber(std::string_view text);

}  // namespace quibbel::assets
