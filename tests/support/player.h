// One device with the whole client on it, worked as a person would: by looking, tapping and typing.
//
// Things on screen are named by a label: a text, in English or as it is shown, or an object's name,
// which for an image or a button is that of its frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/settings.h"
#include "engine/scene/display_object.h"

namespace quibbel {
class App;
class Bitmap;
class MemoryNetwork;
class RecordingAudio;
class RecordingDevice;
}  // namespace quibbel

namespace quibbel::server {
struct Account;
}

namespace quibbel::test {

class World;

struct PlayerOptions {
  /// With a name the device holds a registered account from the start; otherwise it holds none.
  std::string name;
  /// The world's, unless given.
  std::string language;
  std::optional<Size> display;
  Platform platform = Platform::android;
  /// Changes the named account on the server before the first start.
  std::function<void(server::Account&)> account;
};

class Player {
 public:
  Player(World& world, PlayerOptions options, std::filesystem::path dataDir, std::uint64_t seed);
  ~Player();

  /// `beforeStart` sees the client when it has been made but has not yet run.
  void launch(const std::function<void(Config&)>& beforeStart = {});
  void quit();
  /// Quits, launches and waits for the main menu.
  void restart();
  bool isRunning() const { return app_ != nullptr; }
  void waitForMainMenu();

  /// Whether something with this label is on screen and not behind a veil or another screen.
  bool sees(const std::string& label) const { return !findAll(label).empty(); }
  /// Whether any such text holds `fragment`.
  bool seesPart(const std::string& fragment) const;
  /// Those things, from the top of the screen down and from left to right.
  std::vector<DisplayObject> findAll(const std::string& label) const;
  /// Every text and name that `sees` would find.
  std::vector<std::string> labels() const;
  /// The things that would take a touch at their middle, each once.
  std::vector<DisplayObject> controls() const;
  /// What the player's display shows, `scale` times its pixels on each side.
  std::shared_ptr<Bitmap> picture(double scale = 1) const;

  // These let time pass. When what they wait for does not come they throw, saying what is on screen
  // instead and where a picture of it lies.

  DisplayObject waitFor(const std::string& label, double patience = 30'000);
  void waitUntilGone(const std::string& label, double patience = 30'000);
  void waitUntil(const std::string& what, const std::function<bool()>& done,
                 double patience = 30'000);
  /// Waits until the `index`th such thing is there and at rest, and taps its middle.
  void tap(const std::string& label, int index = 0);
  void tapAt(Point at);
  /// Draws the finger through the points, one in each frame.
  void drag(const std::vector<Point>& points);
  /// These go to the text field that has the focus.
  void type(const std::string& text);
  void pressEnter();
  void clearField();
  void pressBack();
  void minimise();
  void restore();

  /// Excuses words that are shown untranslated on purpose. What is typed is excused already.
  void allowText(const std::string& text);

  Config& config() const;
  Engine& engine() const { return *engine_; }
  ProfileManager& profile() const { return *config().class_.PROFILE_MANAGER; }
  MemoryNetwork& network() const { return *network_; }
  RecordingDevice& device() const { return *device_; }
  RecordingAudio& audio() const { return *audio_; }
  std::string uid() const;
  /// This player's account as the server has it.
  server::Account account() const;
  /// Whether the server has this player in a lobby or a running game.
  bool isSeated() const;
  const std::string& scene() const;
  const std::filesystem::path& dataDir() const { return settings.dataDir; }

  /// Takes effect at the next launch.
  Settings settings;
  /// While set, unhandled errors are only collected in `errors`.
  bool expectsErrors = false;
  std::vector<std::string> errors;
  /// All that the client has printed.
  std::string log;

 private:
  friend class World;

  void makeEngine();
  void storeNamedAccount();
  void runFrame();
  void handOverMissingContent();
  std::vector<DisplayObject> visibleObjects() const;
  bool isCovered(const DisplayObject& object) const;
  [[noreturn]] void giveUp(const std::string& what) const;

  World& world_;
  PlayerOptions options_;
  std::uint64_t seed_;
  std::unique_ptr<Engine> engine_;
  MemoryNetwork* network_ = nullptr;
  RecordingDevice* device_ = nullptr;
  RecordingAudio* audio_ = nullptr;
  std::unique_ptr<App> app_;
};

}  // namespace quibbel::test
