// Knows the atlases, loads each on first use, and turns a frame's name into the frame that is
// really drawn: its seasonal variant, or the one for the display language.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/image.h"

namespace quibbel {

class Config;
class Text;
struct TextParams;

struct FrameParams {
  Point at;
  /// Each replaces the frame's own width or height.
  std::optional<double> w;
  std::optional<double> h;
  double scale = 1;
  Point anchor = kAnchorCentre;
};

/// A handle on one atlas, freely copied. It and the images made from it stay good after the atlas
/// has been released. An empty handle tests false and has no frames.
class Texture {
 public:
  Texture() = default;

  explicit operator bool() const { return atlas_ != nullptr; }
  bool operator==(const Texture&) const = default;

  /// Places a frame, and names the image after it.
  Image newImageRect(const Group& parent, std::string_view name,
                     const FrameParams& params = {}) const;
  /// A frame that the atlas lacks is reported as missing, draws nothing and has no size.
  SheetFrame frame(std::string_view name) const;
  Size getWidthHeight(std::string_view name) const { return frame(name).size(); }

  /// These two answer nothing, and report nothing, for a frame that the atlas lacks.
  std::optional<int> getFrameIndex(std::string_view name) const;
  std::optional<Rect> getFrame(std::string_view name) const;
  std::shared_ptr<const ImageSheet> getImageSheet() const;

  /// Takes the atlas out of the manager's cache.
  void destroy() const;

 private:
  friend class textureManager;
  struct Atlas;

  std::shared_ptr<const Atlas> atlas_;
};

class textureManager {
 public:
  explicit textureManager(Config& config) : config_(config) {}

  /// An empty handle for a name that is no atlas's.
  Texture getTexture(std::string_view name);
  /// The atlas's memory is freed once the last handle on it and the last image of it have gone.
  void destroyTexture(std::string_view name);
  /// The font of the display language, which has only one style.
  std::string getFontFileName(std::string_view style = "ExtraBold") const;
  /// As the text factory, but in the system's font unless another is given.
  Text newText(const Group& parent, TextParams params) const;

 private:
  Texture cachedOrLoaded(std::string_view name);
  Texture newTexture(std::string_view name) const;

  Config& config_;
  std::map<std::string, Texture, std::less<>> allTextures_;
};

/// The font file of a display language.
std::string fontFileFor(std::string_view language);

}  // namespace quibbel
