// Runs an engine in a window: thirty frames a second, and between them the player's input, which is
// dispatched and shown as it comes. The mouse is the finger and Escape the back key.
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/input/events.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace quibbel {

class DesktopDevice;
class Engine;
class Window;

class MainLoop {
 public:
  MainLoop(Engine& engine, Window& window, DesktopDevice& device);

  /// Returns when the window is closed, the process is asked to end (an interrupt, a termination or
  /// a hang-up) or the app exits.
  void run();

 private:
  void waitForEvents(double until);
  void handle(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleBack(KeyPhase phase);
  void compose(const char* text);
  void setMinimised(bool minimised);
  void followTextFocus();

  Engine& engine_;
  Window& window_;
  DesktopDevice& device_;
  Point mouse_;
  std::optional<Rect> caret_;
  bool minimised_ = false;
  bool composing_ = false;
  /// Whether the back key that is down is kept from the app.
  bool backTaken_ = true;
};

}  // namespace quibbel
