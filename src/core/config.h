// The one object through which every part of the client reaches every other. It owns all that is
// app-wide, so that nothing is global and several clients can share a process.
#pragma once

#include <memory>
#include <string>

#include "core/app_globals.h"
#include "core/registries.h"
#include "core/screen_registry.h"

namespace quibbel {

class Engine;
struct Settings;

class Config {
 public:
  Config(Engine& platform, const Settings& launchSettings);
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;
  ~Config();

  bool isIOS() const;
  bool isAmazon() const;
  bool isSimulator() const;
  std::string getPlatform() const;
  /// An iOS device with a content height of 2000 or more, whose notch pushes top bars down.
  bool isTallIOS() const;

  /// Hides the system bars on Android.
  void hideSoftKeysGlobalFunc() const;
  /// Takes the focus from the text field that has it, and hides the system bars again.
  void dismissKeyboard() const;

  Engine& engine;
  const Settings& settings;
  AppGlobals globals;

  std::string HOST;
  int PORT = 0;
  /// A push token that waits to be sent to the server.
  std::string tokenToAdd;

  Libraries libs;
  Services class_;
  ScreenRegistry ui;
};

}  // namespace quibbel
