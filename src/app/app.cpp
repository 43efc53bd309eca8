/*
 * Brings the client up in two stages and closes it down. start() does only what can precede the
 * server address and then waits for the lookup; finishStartUp() runs from its callback, loading
 * libraries, scenes and services before customMain() enters the loading scene. The stages share
 * config_, through which later code finds the networker and the engine. The exit event leads to
 * quit(), which handles what has arrived before it saves.
 */
#include "app/app.h"

#include "app/back_key.h"
#include "app/error_handler.h"
#include "app/game_scene.h"
#include "app/loading_scene.h"
#include "app/mainmenu_scene.h"
#include "app/performance_meter.h"
#include "app/push_listener.h"
#include "app/record_notices.h"
#include "app/services.h"
#include "core/scene_names.h"
#include "core/server_address.h"
#include "engine/base/log_line.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "net/networker.h"

namespace quibbel {
namespace {

constexpr double kConnectivityPollInterval = 2000;
/// How long a quit waits for what has arrived from the server to be handled.
constexpr double kQuitPatience = 4000;

}  // namespace

// settings_ is declared before config_ and so is built first, which config_ needs because it is
// constructed from it.
App::App(Engine& engine, Settings settings)
    : Owner(engine.runtime()), settings_(std::move(settings)), config_(engine, settings_) {}

// Runs before the members are destroyed, so config_ still exists while the engine shuts down.
App::~App() { config_.engine.shutDown(); }

void App::start() {
  listen(runtime_.appEvent, [this](AppEvent event) {
    if (event == AppEvent::exit) quit();
  });
  config_.hideSoftKeysGlobalFunc();
  config_.ui.open<PushListener>();
  lookUpServerAddress(config_, bound([this] { runtime_.dispatch([this] { finishStartUp(); }); }));
}

void App::finishStartUp() {
  loadLibraries(config_);
  addScenes();
  loadServices(config_);
  customMain();
  config_.ui.open<BackKey>();
}

void App::addScenes() {
  SceneManager& scenes = config_.engine.scenes();
  // The scene is built when the factory is called, not here. The factories capture this app, so it
  // has to outlive their use.
  scenes.add(LOADING_SCENE, [this] { return std::make_shared<LoadingScene>(config_); });
  scenes.add(MAINMENU_SCENE, [this] { return std::make_shared<MainmenuScene>(config_); });
  scenes.add(GAME_SCENE, [this] { return std::make_shared<GameScene>(config_); });
}

void App::customMain() {
  Engine& engine = config_.engine;
  config_.dismissKeyboard();
  engine.device().setKeepAwake(true);
  engine.device().hideStatusBar();
  if (config_.globals.developerMode) newPerformanceMeter(config_);
  every(kConnectivityPollInterval, [this] { pollConnectivity(); });
  // Left to itself, the back key would end the app.
  listen(engine.input().keyEvent, [](KeyEvent& key) { key.handled |= key.name == "back"; });
  // Registered ahead of gotoScene, so that the handler is already in place when the loading scene
  // is entered.
  listen(runtime_.unhandledError, [this](UnhandledError& error) { errorHandler(config_, error); });
  engine.scenes().gotoScene(LOADING_SCENE);
  config_.ui.open<RecordNotices>();
}

void App::quit() {
  // The server keeps nothing that it has sent, so what has arrived is handled and stored first.
  const auto& networker = config_.class_.NETWORKER;
  // Without a networker nothing can be left over, and the count is 0.
  const std::size_t left = networker ? networker->handleArrived(kQuitPatience) : 0;
  const bool unread = networker && networker->mayHaveUnread();
  // Flushing comes after the handling, so that progress stored by those last messages is part of
  // what is written.
  const bool saved = config_.engine.preferences().flush();
  if (left > 0) {
    logLine("quibbel: {} messages from the server were not handled in time, and are lost.\n", left);
  }
  if (unread) {
    logLine("quibbel: the server may have sent more than was read in time, and that is lost.\n");
  } else if (left == 0 && saved) {
    // Claimed only when all three checks agree. With left at 0 and unread false but a failed
    // flush, this line is skipped and only the one below is logged.
    logLine("quibbel: all that had come from the server is handled and saved; nothing is lost.\n");
  }
  if (!saved) logLine("quibbel: the latest progress could not be saved, and is lost.\n");
}

void App::pollConnectivity() {
  const auto& networker = config_.class_.NETWORKER;
  // Acts only while a disconnection is already on show, so a lost network alone opens nothing
  // here.
  if (networker && networker->isShowingDisconnection() &&
      !config_.engine.device().isNetworkAvailable()) {
    networker->showDisconnection();
  }
}

}  // namespace quibbel
