// One whole client on an engine: it owns the configuration object and runs the start-up sequence.
#pragma once

#include "core/config.h"
#include "core/settings.h"
#include "engine/time/owner.h"

namespace quibbel {

class App : private Owner {
 public:
  /// The engine has its network, audio and device installed, and outlives the app.
  App(Engine& engine, Settings settings);
  ~App() override;

  /// Loads the libraries and services, and enters the loading scene.
  void start();
  Config& config() { return config_; }

 private:
  void finishStartUp();
  void addScenes();
  void customMain();
  void pollConnectivity();
  /// Handles what has arrived from the server, within a bound, and saves.
  void quit();

  Settings settings_;
  Config config_;
};

}  // namespace quibbel
