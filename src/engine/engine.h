// One client's whole platform. The game reaches time, chance, files, the network, sound and the
// device only through it, so a test can run many clients side by side on a virtual clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace quibbel {

class Assets;
class Audio;
class Clock;
class DataFolder;
class Device;
class Documents;
class Input;
class Keyboard;
class Network;
class Preferences;
class Random;
class Runtime;
class SceneManager;
class Stage;
class Transitions;
class VoicePlugin;

struct EngineParams {
  const Clock& clock;
  /// The display's pixels, which settle the shape of the content area.
  Size display{1080, 1920};
  std::filesystem::path assetDir;
  /// Holds the preferences and the documents folder; a temporary one when empty.
  std::filesystem::path dataDir;
  /// The server ("HOST:PORT") whose account the preferences hold; none keeps one store.
  std::string server;
  /// Opens the preferences in the data folder for the server. Without it, the plain file.
  std::function<std::shared_ptr<Preferences>(Runtime&, const std::filesystem::path& folder,
                                             std::string_view server)>
      openPreferences;
  std::uint64_t seed = 1;
};

class Engine {
 public:
  /// Throws DataFolderError when the data folder cannot be used.
  explicit Engine(const EngineParams& params);
  ~Engine();

  /// The services that face outwards each have a desktop form and a test form. Whoever makes the
  /// engine installs one of each before the game starts.
  void install(std::shared_ptr<Network> network);
  void install(std::shared_ptr<Audio> audio);
  void install(std::shared_ptr<Device> device);
  void install(std::shared_ptr<VoicePlugin> voice);

  Runtime& runtime() const { return *runtime_; }
  Random& random() const { return *random_; }
  Assets& assets() const { return *assets_; }
  Preferences& preferences() const { return *preferences_; }
  Documents& documents() const { return *documents_; }
  Stage& stage() const { return *stage_; }
  Input& input() const { return *input_; }
  Keyboard& keyboard() const { return *keyboard_; }
  Transitions& transitions() const { return *transitions_; }
  SceneManager& scenes() const { return *scenes_; }
  Network& network() const { return *network_; }
  Audio& audio() const { return *audio_; }
  Device& device() const { return *device_; }
  /// Null where none has been installed.
  VoicePlugin* voice() const { return voice_.get(); }

  /// Removes every scene, object, timer and listener, while the game that they refer to is alive.
  void shutDown();

 private:
  std::shared_ptr<Runtime> runtime_;
  std::shared_ptr<Random> random_;
  std::shared_ptr<Keyboard> keyboard_;
  std::shared_ptr<Assets> assets_;
  std::shared_ptr<DataFolder> dataFolder_;
  std::shared_ptr<Preferences> preferences_;
  std::shared_ptr<Documents> documents_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Input> input_;
  std::shared_ptr<Transitions> transitions_;
  std::shared_ptr<SceneManager> scenes_;
  std::shared_ptr<Network> network_;
  std::shared_ptr<Audio> audio_;
  std::shared_ptr<Device> device_;
  std::shared_ptr<VoicePlugin> voice_;
};

}  // namespace quibbel
