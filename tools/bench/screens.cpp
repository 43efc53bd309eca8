// What each screen costs, measured on the gallery's tours while every player paints every frame.

#include <fmt/format.h>

#include <algorithm>

#include "engine/desktop/window.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/time/runtime.h"
#include "tools/bench/figures.h"
#include "tools/bench/reference_scene.h"
#include "tools/gallery/tours.h"

namespace quibbel::bench {
namespace {

// The dearest repaint is the highest of as many ratios as there are screens, so each must be
// steady: the middle one of this many turns.
constexpr int kRuns = 30;

/// A player's window. It is attached to the stage, and so goes with the client.
struct Window {
  std::shared_ptr<Bitmap> pixels;
  /// The working time at the end of the last frame.
  double lastFrame = 0;
};

void keepWorse(Figure& worst, const Figure& figure) {
  if (figure.value > worst.value) worst = figure;
}

class TimedTour final : public gallery::Tour {
 public:
  explicit TimedTour(std::string_view name) : name_(name) {
    // The server speaks to every client before it leaves the loading scene.
    world.onServerMessage = [this](test::Player& player, std::string& /*message*/) {
      windowOf(player);
      return true;
    };
  }

  Figure dearestRepaint;
  Figure slowestFrame;

 private:
  void stopAt(test::Player& player, const std::string& name) override {
    const std::string place = fmt::format("{}/{}", name_, name);
    keepWorse(slowestFrame, {"The slowest frame, on the way to " + place,
                             std::exchange(slowestSinceStop_, 0), 3 * kFrameTime, "ms"});
    setAside([&] { keepWorse(dearestRepaint, costOfRepaint(player, place)); });
  }

  Figure costOfRepaint(test::Player& player, const std::string& place) {
    Stage& stage = player.engine().stage();
    Bitmap& window = *windowOf(player).pixels;
    const auto repaint = [&] {
      stage.top().invalidate(Rect::around(stage.centre(), stage.size()));
      stage.paint(window);
    };
    ReferenceScene reference(window.size());
    return compare("The dearest repaint, " + place, 1, kRuns, repaint,
                   [&] { reference.paintWithBareCairo(); });
  }

  Window& windowOf(test::Player& player) {
    Stage& stage = player.engine().stage();
    if (const auto known = stage.top().attached<Window>()) return *known;
    const auto window = std::make_shared<Window>();
    setAside([&] {
      const Rect area = letterbox(stage.size(), world.display);
      window->pixels = Bitmap::blank(static_cast<int>(area.width), static_cast<int>(area.height));
      stage.paint(*window->pixels);
    });
    window->lastFrame = workingTime();
    stage.top().attach(window);
    player.engine().runtime().frameEnd.listen([this, &stage] { endFrame(stage); });
    return *window;
  }

  // Taps come between frames, so a frame is charged with all the work since the one before it. That
  // errs on the high side: only the painting of other players is left out.
  void endFrame(Stage& stage) {
    Window& window = *stage.top().attached<Window>();
    const double logic = workingTime() - window.lastFrame;
    const double painting = setAside([&] { stage.paint(*window.pixels); });
    slowestSinceStop_ = std::max(slowestSinceStop_, logic + painting);
    window.lastFrame = workingTime();
  }

  /// Keeps `work` out of the working time, and answers how long it took.
  double setAside(const Callback& work) {
    const double taken = processorTimeOf(work);
    timeSetAside_ += taken;
    return taken;
  }

  double workingTime() const { return processorTime() - timeSetAside_; }

  std::string_view name_;
  double timeSetAside_ = 0;
  double slowestSinceStop_ = 0;
};

}  // namespace

Figures screenFigures() {
  Figure repaint;
  Figure frame;
  for (const gallery::NamedTour& named : gallery::kTours) {
    TimedTour tour(named.name);
    named.play(tour);
    keepWorse(repaint, tour.dearestRepaint);
    keepWorse(frame, tour.slowestFrame);
  }
  return {repaint, frame};
}

}  // namespace quibbel::bench
