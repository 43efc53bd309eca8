// The desktop window, which shows the stage as large as fits, between dark bars where the shapes
// differ. Only what has changed is painted and sent to the display.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/geometry.h"

struct SDL_Surface;
struct SDL_Window;

namespace quibbel {

class Bitmap;
class Stage;

/// Its text is one line that can be shown to the player.
struct DisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  /// Without `size` the window is shaped like a phone. It is reduced to fit the desktop, and stays
  /// hidden until it has something to show. Throws DisplayError.
  Window(const std::string& title, std::optional<Size> size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// The display that the app is laid out for.
  Size displaySize() const { return displaySize_; }
  void setIcon(const Bitmap& icon);

  void present(Stage& stage);
  /// Has the next `present` send everything, for when the display has lost it.
  void expose() { exposed_ = true; }

  /// Between the mouse's coordinates and the stage's.
  Point toContent(Point mouse) const;
  Rect toWindow(const Rect& content) const;

 private:
  struct Video {
    Video();
    ~Video();
  };

  void fitTo(const SDL_Surface& surface, Size content);

  Video video_;
  Size displaySize_;
  SDL_Window* window_ = nullptr;
  std::shared_ptr<Bitmap> picture_;
  Size surfaceSize_;
  /// Where the picture lies on the surface.
  Rect pixelArea_;
  /// The stage's origin, and the length of its units, in the mouse's coordinates.
  Point mouseOrigin_;
  Point mouseScale_{1, 1};
  bool exposed_ = true;
  bool shown_ = false;
};

}  // namespace quibbel
