// The real program in a window on a virtual display, against the real server, watched from outside.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/scene/bitmap.h"
#include "tests/support/child_process.h"
#include "tests/support/world.h"
#include "tools/bench/figures.h"

namespace quibbel::bench {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
/// The display is this much higher than the window at each end, so that the window is not reduced.
constexpr int kMargin = 100;
/// The loading scene stays for this many milliseconds after its work is done.
constexpr double kFixedWait = 500;
constexpr int kLaunches = 5;
constexpr auto kPatience = 20s;
constexpr auto kSettlingTime = 2s;
constexpr auto kStillTime = 5s;

/// A pixel of the window.
struct Landmark {
  int x = 0;
  int y = 0;
  Color color;
};

Landmark playButton(test::World& world) {
  test::Player& guest = world.addPlayer();
  world.advance(1000);
  const Rect button = guest.waitFor("playup").visibleBounds();
  const int x = static_cast<int>(button.x + button.width / 8);
  const int y = static_cast<int>(button.centre().y);
  return {x, y, guest.picture()->pixel(x, y)};
}

/// An X server whose pixels are the end of a file.
class Display {
 public:
  explicit Display(const std::filesystem::path& folder)
      : file_(folder / "Xvfb_screen0"),
        server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder,
                 "-screen", "0", fmt::format("{}x{}x24", kWidth, kHeight + 2 * kMargin)}),
        name_(":" + server_.readLine()) {}

  const std::string& name() const { return name_; }

  void waitUntil(bool shown, const Landmark& landmark) const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while ((colorAt(landmark.x, landmark.y) == landmark.color) != shown) {
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("the main menu did not come and go in the window");
      }
      std::this_thread::sleep_for(2ms);
    }
  }

 private:
  Color colorAt(int x, int y) const {
    std::ifstream file(file_, std::ios::binary);
    file.seekg(4L * ((y - kHeight - kMargin) * kWidth + x), std::ios::end);
    std::uint32_t pixel = 0;
    file.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return Color::hex(pixel & 0xFFFFFF);
  }

  std::filesystem::path file_;
  ChildProcess server_;
  std::string name_;
};

double percentOfACore(const ChildProcess& process) {
  const double before = processorTime(process.pid());
  const double passed = fastestOf(1, [] { std::this_thread::sleep_for(kStillTime); });
  return 100 * (processorTime(process.pid()) - before) / passed;
}

}  // namespace

Figures launchFigures() {
  test::World world;
  const Landmark menu = playButton(world);
  const Display display(world.folder());
  const test::ServerProcess server(world.folder() / "real-server");

  // Each launch is a first one, which has an account to make.
  std::optional<ChildProcess> game;
  double fastest = INFINITY;
  for (int launch = 0; launch < kLaunches; ++launch) {
    game.reset();
    display.waitUntil(false, menu);
    const auto start = [&] {
      game.emplace(std::vector<std::string>{
          "env", "DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
          test::builtProgram("quibbel"), "--lang", world.language, "--server",
          fmt::format("127.0.0.1:{}", server.port), "--data-dir",
          world.folder() / fmt::format("launch{}", launch)});
      display.waitUntil(true, menu);
    };
    fastest = std::min(fastest, fastestOf(1, start));
  }
  std::this_thread::sleep_for(kSettlingTime);
  return {
      {"From launch to the main menu, beyond the fixed wait", fastest - kFixedWait, 500, "ms"},
      {"Resident at the main menu", megabytesOf(game->pid(), "VmRSS"), 150, "MB"},
      {"A still screen: the main menu, with its music", percentOfACore(*game), 2, "% of a core"}};
}

}  // namespace quibbel::bench
