/*
 * Alternates between work that is due and waiting for events. Each turn of run() runs a frame or
 * polls if needed, tells SDL where the caret is, paints, and then sleeps in waitForEvents() until
 * the next task or the first event. Events go through handle() to the engine's input and keyboard,
 * to the window or to the device. Whatever ends the loop does so through the device's exit flag,
 * so the exit event is still raised.
 */
#include "engine/desktop/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <utility>

#include "engine/desktop/desktop_device.h"
#include "engine/desktop/window.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/time/runtime.h"
#include "engine/widgets/keyboard.h"

extern "C" {
/// The library turns an interrupt and a termination into a quit, which handles what has arrived
/// and saves; a terminal that closes hangs up, and that takes the same way.
static void quitOnHangUp(int /*signal*/) { std::raise(SIGTERM); }
}

namespace quibbel {
namespace {

// A mouse may report a thousand times a second, which no display could show.
constexpr double kShortestPaintInterval = 8;
// Starting takes a dozen exchanges with the server, one after another. For this long none of them
// waits for a frame.
constexpr double kStartingTime = 1500;
// Waits are cut to this many milliseconds while starting, so `poll` is raised between frames too.
constexpr double kStartingPollInterval = 2;

// Gives nothing for a letter without Control, which arrives as SDL_TEXTINPUT instead; handling it
// here as well would act on it twice.
std::optional<EditKey> editKeyFor(const SDL_Keysym& key) {
  const bool control = (key.mod & KMOD_CTRL) != 0;
  const auto onlyIf = [](bool held, EditKey edit) {
    return held ? std::optional(edit) : std::nullopt;
  };
  switch (key.sym) {
    case SDLK_LEFT:
      return EditKey::left;
    case SDLK_RIGHT:
      return EditKey::right;
    case SDLK_UP:
      return EditKey::up;
    case SDLK_DOWN:
      return EditKey::down;
    case SDLK_HOME:
      return EditKey::home;
    case SDLK_END:
      return EditKey::end;
    case SDLK_BACKSPACE:
      return EditKey::backspace;
    case SDLK_DELETE:
      return EditKey::deleteForward;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return EditKey::enter;
    case SDLK_a:
      return onlyIf(control, EditKey::selectAll);
    case SDLK_c:
      return onlyIf(control, EditKey::copy);
    case SDLK_x:
      return onlyIf(control, EditKey::cut);
    case SDLK_v:
      return onlyIf(control, EditKey::paste);
    case SDLK_INSERT:
      return onlyIf((key.mod & KMOD_SHIFT) != 0, EditKey::paste);
    default:
      return std::nullopt;
  }
}

Point pointOf(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

/// A hang-up that is ignored, as under nohup, stays ignored.
void quitOnHangUps() {
  struct sigaction current {};
  // Any handler other than the default is left in place, not just an ignored signal.
  if (::sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction quit {};
  quit.sa_handler = quitOnHangUp;
  sigemptyset(&quit.sa_mask);
  ::sigaction(SIGHUP, &quit, nullptr);
}

}  // namespace

MainLoop::MainLoop(Engine& engine, Window& window, DesktopDevice& device)
    : engine_(engine), window_(window), device_(device) {
  quitOnHangUps();
  // Leaves on the release, not on the press. The action holds a reference to the device, which
  // must therefore live as long as the action can be called.
  engine_.input().defaultKeyAction = [&device](const KeyEvent& key) {
    if (key.name == "back" && key.phase == KeyPhase::up) device.exit();
  };
}

void MainLoop::run() {
  Runtime& runtime = engine_.runtime();
  // SDL may begin with text input switched on. Switching it off matches the empty `caret_`, from
  // which followTextFocus() works out its changes.
  SDL_StopTextInput();
  runtime.raise(runtime.appEvent, AppEvent::start);
  double nextFrame = runtime.now();
  double nextPaint = 0;
  while (!device_.hasExited()) {
    const double now = runtime.now();
    const bool frameDue = now >= nextFrame;
    const bool starting = now < kStartingTime;
    if (frameDue) {
      // The next frame normally keeps to the beat. With a frame time of 33, a frame due at 100 and
      // run at 102 puts the next at max(133, 118.5) = 133; run at 400, it puts the next at 416.5,
      // and the frames between are dropped.
      runtime.runFrame();
      // Frames that a stall has cost are not made up for.
      nextFrame = std::max(nextFrame + kFrameTime, now + kFrameTime / 2);
    } else if (starting) {
      runtime.raise(runtime.poll);
    }
    // Comes after the frame and the last events, since either may have moved the caret.
    followTextFocus();
    const bool paintDue = frameDue || now >= nextPaint;
    if (paintDue) {
      if (!minimised_) runtime.dispatch([this] { window_.present(engine_.stage()); });
      nextPaint = now + kShortestPaintInterval;
    }
    // After a paint, the wait can last until the next frame, unless an event ends it. An event
    // soon after a paint is shown late but not lost: painted at 100 and woken at 103, the loop
    // skips the paint and waits until 108 at the latest.
    const double nextTask = paintDue ? nextFrame : std::min(nextFrame, nextPaint);
    waitForEvents(starting ? std::min(nextTask, now + kStartingPollInterval) : nextTask);
  }
  runtime.raise(runtime.appEvent, AppEvent::exit);
}

void MainLoop::waitForEvents(double until) {
  // Rounded up, because a rest of 0.4 ms cut to 0 would keep the loop spinning. A negative wait
  // must not reach SDL, which takes -1 as waiting without end.
  const int wait = static_cast<int>(std::ceil(std::max(0.0, until - engine_.runtime().now())));
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, wait) == 0) return;
  // Empties the queue before the next paint, so that a burst of events costs one paint, but stops
  // once the app has exited.
  do {
    handle(event);
  } while (!device_.hasExited() && SDL_PollEvent(&event) != 0);
}

void MainLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return device_.exit();
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event.key);
    case SDL_TEXTINPUT:
      composing_ = false;
      return engine_.keyboard().type(event.text.text);
    case SDL_TEXTEDITING:
      return compose(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      compose(event.editExt.text);
      // The text of the extended event is allocated by SDL and belongs to the receiver, so it is
      // freed after its last use.
      return SDL_free(event.editExt.text);
    default:
      return handleMouse(event);
  }
}

void MainLoop::handleMouse(const SDL_Event& event) {
  Input& input = engine_.input();
  if (event.type == SDL_MOUSEMOTION) {
    mouse_ = window_.toContent(pointOf(event.motion.x, event.motion.y));
    input.touchMove(mouse_);
  } else if (event.type == SDL_MOUSEWHEEL) {
    // Uses the position kept from the last motion or click.
    input.wheel(mouse_, {event.wheel.preciseX, event.wheel.preciseY});
  } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
             event.button.button == SDL_BUTTON_LEFT) {
    mouse_ = window_.toContent(pointOf(event.button.x, event.button.y));
    const Stage& stage = engine_.stage();
    // A release counts wherever it falls, so that a drag which ends outside the stage still ends.
    // A press must begin on the stage.
    if (event.type == SDL_MOUSEBUTTONUP) {
      input.touchUp(mouse_);
    } else if (Rect::around(stage.centre(), stage.size()).contains(mouse_)) {
      input.touchDown(mouse_);
    }
  }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return window_.expose();
    case SDL_WINDOWEVENT_MINIMIZED:
      return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return setMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Losing the focus drops the half-composed text, and with it the hold on the editing keys.
      return compose("");
    default:
      return;
  }
}

void MainLoop::setMinimised(bool minimised) {
  minimised_ = minimised;
  if (minimised) {
    // A touch that is still down is cancelled, as its release may not reach a minimised window.
    engine_.input().touchCancel();
    device_.foreground().leave(Foreground::Reason::minimised);
  } else {
    window_.expose();
    device_.foreground().comeBack(Foreground::Reason::minimised);
  }
}

void MainLoop::handleKey(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  if (event.keysym.sym == SDLK_ESCAPE) {
    // Holding the key repeats the press, and the repeats are dropped.
    if (event.repeat == 0) handleBack(down ? KeyPhase::down : KeyPhase::up);
    return;
  }
  // While an input method is composing, the keys are its own.
  const auto key = down && !composing_ ? editKeyFor(event.keysym) : std::nullopt;
  if (!key) return;
  engine_.keyboard().press(*key, {.select = (event.keysym.mod & KMOD_SHIFT) != 0,
                                  .byWord = (event.keysym.mod & KMOD_CTRL) != 0});
}

// A press is offered to the system layer first and reaches the app if the layer does not take it;
// the release follows the same choice. During composition neither reaches the app.
void MainLoop::handleBack(KeyPhase phase) {
  if (phase == KeyPhase::down) {
    backTaken_ = true;
    if (!composing_)
      engine_.runtime().dispatch([this] { backTaken_ = device_.systemLayer().back(); });
  }
  if (!backTaken_) engine_.input().key({.name = "back", .phase = phase});
  // An input method may take a press and leave its release, which must then do nothing.
  if (phase == KeyPhase::up) backTaken_ = true;
}

void MainLoop::compose(const char* text) {
  composing_ = *text != '\0';
  engine_.keyboard().compose(text);
}

void MainLoop::followTextFocus() {
  const auto caret = engine_.keyboard().caretArea();
  const auto area = caret ? std::optional(window_.toWindow(*caret)) : std::nullopt;
  // Keeps the new area and compares it with the old, so SDL is called on changes alone: input
  // starts when a caret appears, the rectangle follows it, and input stops when it goes.
  const auto previous = std::exchange(caret_, area);
  if (area == previous) return;
  if (!area) {
    // Left set, this would go on blocking the editing keys in the next field.
    composing_ = false;
    return SDL_StopTextInput();
  }
  if (!previous) SDL_StartTextInput();
  const SDL_Rect rect{static_cast<int>(area->x), static_cast<int>(area->y),
                      static_cast<int>(area->width), static_cast<int>(area->height)};
  SDL_SetTextInputRect(&rect);
}

}  // namespace quibbel
