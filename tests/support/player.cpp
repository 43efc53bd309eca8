// A player's device: starting and ending the client on it.
#include "tests/support/player.h"

#include <fmt/format.h>

#include "app/app.h"
#include "core/logger.h"
#include "core/missing_content.h"
#include "data/account_record.h"
#include "data/profile_manager.h"
#include "engine/audio/recording_audio.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/voice/recording_voice.h"
#include "screens/scenes.h"
#include "server/areas.h"
#include "tests/support/world.h"

namespace quibbel::test {
namespace {

// The engine keeps the shared pointer, so the plain pointer returned here is good only as long as
// that engine.
template <class Service, class... Arguments>
Service* install(Engine& engine, Arguments&... arguments) {
  const auto service = std::make_shared<Service>(arguments...);
  engine.install(service);
  return service.get();
}

}  // namespace

Player::Player(World& world, PlayerOptions options, std::filesystem::path dataDir,
               std::uint64_t seed)
    : world_(world), options_(std::move(options)), seed_(seed) {
  settings.server = {"127.0.0.1", 7700};
  settings.dataDir = std::move(dataDir);
  settings.lang = options_.language;
  settings.platform = options_.platform;
  makeEngine();
}

Player::~Player() = default;

// The error and log listeners come first, so that they also catch what happens while the account
// is stored. The start is merely dispatched: the client begins to run when time next advances,
// after `beforeStart` has made its changes.
void Player::launch(const std::function<void(Config&)>& beforeStart) {
  engine_->runtime().unhandledError.listen([this](UnhandledError& error) {
    (expectsErrors ? errors : world_.faults_).push_back(error.message);
  });
  app_ = std::make_unique<App>(*engine_, settings);
  config().ui.state<MissingContent>().watch();
  config().libs.LOGGER->setOutput([this](std::string_view line) { log.append(line) += '\n'; });
  if (!options_.name.empty()) storeNamedAccount();
  callIfSet(beforeStart, config());
  engine_->runtime().dispatch([this] { app_->start(); });
}

// The missing content is taken while the app still exists. The frame after the cut lets the client
// meet the lost connection before it goes. The app goes before the engine, to which it was given a
// reference, and a new engine then stands ready for the next launch.
void Player::quit() {
  handOverMissingContent();
  network_->cut();
  runFrame();
  app_.reset();
  makeEngine();
}

void Player::restart() {
  quit();
  launch();
  waitForMainMenu();
}

void Player::waitForMainMenu() {
  waitUntil("the main menu", [this] { return scene() == MAINMENU_SCENE; });
}

void Player::allowText(const std::string& text) { config().ui.state<MissingContent>().allow(text); }

// There is no app between quit() and launch(), so neither this nor what builds on it, such as
// uid(), account() and sees(), may be called then.
Config& Player::config() const { return app_->config(); }
std::string Player::uid() const { return profile().getUserID(); }
server::Account Player::account() const { return world_.server().account(uid()); }
bool Player::isSeated() const { return !world_.server().areas().rooms.roomOf(uid()).empty(); }

const std::string& Player::scene() const { return engine_->scenes().currentName(); }

void Player::makeEngine() {
  // The data folder is locked until the last engine has gone.
  engine_.reset();
  engine_ = std::make_unique<Engine>(
      EngineParams{.clock = world_.clock(),
                   .display = *options_.display,
                   .dataDir = dataDir(),
                   .server = fmt::format("{}:{}", settings.server.host, settings.server.port),
                   .openPreferences = &AccountRecord::open,
                   .seed = seed_});
  // The pointers to the old engine's services are replaced here. The device must come before the
  // voice, which is built on it, and the network before the world is plugged in.
  network_ = install<MemoryNetwork>(*engine_, engine_->runtime());
  device_ = install<RecordingDevice>(*engine_, engine_->runtime());
  install<RecordingVoice>(*engine_, *device_);
  audio_ = install<RecordingAudio>(*engine_);
  world_.plugIn(*this, *network_);
}

void Player::storeNamedAccount() {
  // Taking the name out of the options leaves it empty, so a later launch finds the account
  // already on the device and does not register a second one.
  const server::Account made = world_.server().addAccount(std::exchange(options_.name, {}));
  if (options_.account) world_.server().editAccount(made.uid, options_.account);
  allowText(made.name);
  ProfileManager store(config());
  store.setUserID(made.uid);
  store.setsecretKey(made.key);
  store.setUserName(made.name);
  store.setExtraHearts(true);
}

// A device that has quit stands still while the world's time goes on.
void Player::runFrame() {
  if (app_) engine_->runtime().runFrame();
}

void Player::handOverMissingContent() {
  if (!app_) return;
  for (auto& line : config().ui.state<MissingContent>().take()) {
    world_.missingContent_.push_back(std::move(line));
  }
}

}  // namespace quibbel::test
