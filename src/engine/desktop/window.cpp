/*
 * Copies the stage's picture through SDL to the window's surface. present() gets the surface,
 * refits the picture if the surface's size has changed, has the stage paint, and sends the changed
 * areas, or everything when exposed_ is raised. Refitting also sets the origin and scale by which
 * toContent() and toWindow() convert, so both follow the size that present() last saw. The video
 * subsystem has to be up before the window is made, and has to outlive it.
 */
#include "engine/desktop/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/paint/surface.h"
#include "engine/scene/bitmap.h"
#include "engine/scene/stage.h"

namespace quibbel {
namespace {

constexpr Size kPhone{1080, 1920};
// The rest of the desktop's height is left for the title bar, and for some air.
constexpr double kShareOfDesktop = 0.92;
constexpr int kSmallestSide = 160;
constexpr SDL_Color kBars{0x1B, 0x15, 0x36};

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_Rect toSdl(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

// A view of the bitmap's own pixels.
SurfacePointer viewOf(const Bitmap& bitmap, Uint32 format) {
  // Nothing is copied, so the bitmap must outlive the view. The flush has cairo finish its drawing
  // before SDL reads the memory.
  cairo_surface_t* pixels = bitmap.surface()->pixels().get();
  cairo_surface_flush(pixels);
  return {SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(pixels), bitmap.width(),
                                             bitmap.height(), 32,
                                             cairo_image_surface_get_stride(pixels), format),
          SDL_FreeSurface};
}

Size reducedToDesktop(Size size) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  // The tighter side decides, and 1.0 rules out enlarging. With 1920 by 1080 usable, a phone's
  // 1080 by 1920 is scaled by 0.5175 and opens as 559 by 994.
  const double room = std::min(desktop.w / size.width, desktop.h * kShareOfDesktop / size.height);
  return size * std::min(1.0, room);
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const auto isSet = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && *value != '\0';
  };
  // Left to itself the library would settle for a driver that shows nothing.
  if (!isSet("SDL_VIDEODRIVER")) {
    // The driver must be chosen before the init below. SDL lets an environment variable, even an
    // empty one, outrank a hint of lower priority, hence the override. Of the two, x11 is tried
    // first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw DisplayError("there is no display; ./run gallery DIR shows the screens without one");
  }
  // X11 takes our pixels directly; a texture in between would cost time and memory.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, std::optional<Size> size)
    : displaySize_(size.value_or(kPhone)) {
  const Size fitted = reducedToDesktop(displaySize_);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(std::lround(fitted.width)),
                             static_cast<int>(std::lround(fitted.height)),
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw DisplayError(fmt::format("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
}

// The body runs before video_ is destroyed, so the window goes while SDL's video is still up.
Window::~Window() { SDL_DestroyWindow(window_); }

void Window::setIcon(const Bitmap& icon) {
  SDL_SetWindowIcon(window_, viewOf(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

void Window::present(Stage& stage) {
  if (!std::exchange(shown_, true)) SDL_ShowWindow(window_);
  // Asked for on every call, since a resize invalidates the old surface. Without one, exposed_ is
  // left as it was for a later call.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  fitTo(*surface, stage.size());

  std::vector<Rect> changed = stage.paint(*picture_);
  const bool whole = std::exchange(exposed_, false);
  if (whole) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kBars.r, kBars.g, kBars.b));
    changed = {{0, 0, pixelArea_.width, pixelArea_.height}};
  }
  if (changed.empty()) return;

  // Read as XRGB the picture has no alpha, so the blit copies instead of blending.
  const SurfacePointer view = viewOf(*picture_, SDL_PIXELFORMAT_XRGB8888);
  std::vector<SDL_Rect> updates;
  for (const Rect& area : changed) {
    const SDL_Rect from = toSdl(area);
    // Only the corner is given: the blit ignores the size and writes back the area it has drawn,
    // which then goes into the update list.
    SDL_Rect to = toSdl({area.x + pixelArea_.x, area.y + pixelArea_.y});
    SDL_BlitSurface(view.get(), &from, surface, &to);
    updates.push_back(to);
  }
  if (whole) updates = {{0, 0, surface->w, surface->h}};
  SDL_UpdateWindowSurfaceRects(window_, updates.data(), static_cast<int>(updates.size()));
}

void Window::fitTo(const SDL_Surface& surface, Size content) {
  const Size size{static_cast<double>(surface.w), static_cast<double>(surface.h)};
  if (std::exchange(surfaceSize_, size) == size) return;
  pixelArea_ = letterbox(content, size);
  picture_ = Bitmap::blank(static_cast<int>(pixelArea_.width), static_cast<int>(pixelArea_.height));
  exposed_ = true;

  // On a display of high density the mouse moves in larger units than pixels.
  int mouseWidth = 0;
  SDL_GetWindowSize(window_, &mouseWidth, nullptr);
  // Mouse units per pixel: a surface 2000 wide in a window 1000 wide gives 0.5.
  const double unit = mouseWidth / size.width;
  mouseOrigin_ = Point{pixelArea_.x, pixelArea_.y} * unit;
  mouseScale_ = Point{pixelArea_.width / content.width, pixelArea_.height / content.height} * unit;
}

// The inverse of toWindow(): with origin 100 and scale 0.5, mouse x 350 is 500 on the stage, and
// 0, over the bar, is -200.
Point Window::toContent(Point mouse) const {
  return {(mouse.x - mouseOrigin_.x) / mouseScale_.x, (mouse.y - mouseOrigin_.y) / mouseScale_.y};
}

Rect Window::toWindow(const Rect& content) const {
  return {mouseOrigin_.x + content.x * mouseScale_.x, mouseOrigin_.y + content.y * mouseScale_.y,
          content.width * mouseScale_.x, content.height * mouseScale_.y};
}

}  // namespace quibbel
