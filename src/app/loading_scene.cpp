/*
 * Building the scene clears what was left on the stage, readies the profile and the sound, draws
 * the title with a status line, and then asks for the maintenance file and the remote settings.
 * Start-up does not go on by itself: the maintenance file ends in applyMaintenanceFile, which
 * either stops the player at a notice or lets startUp_ connect. When the scene hides it removes
 * itself, so a later entry runs create() again.
 */
#include "app/loading_scene.h"

#include "app/performance_meter.h"
#include "app/reloader.h"
#include "app/remote_files.h"
#include "app/start_up.h"
#include "core/audio_manager.h"
#include "core/firebase.h"
#include "core/scene_names.h"
#include "data/profile_manager.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "net/networker.h"
#include "screens/menu/account/rules.h"
#include "screens/menu/sign_in/auth_handler.h"
#include "screens/menu/title.h"
#include "screens/popups/popupui_class.h"
#include "screens/social/voice/webrtc.h"
#include "ui/factories.h"
#include "ui/spinner_class.h"

namespace quibbel {
namespace {

// Both offsets count upwards from the bottom: on a stage 1000 high the status text stands at 965
// and the spinner, 200 above it, at 765.
constexpr double kStatusInset = 35;
constexpr double kStatusSize = 33;
constexpr double kBarRise = 200;

/// The maintenance file's switches are texts; a JSON boolean does not count.
bool isSwitchedOn(const Json& value) { return value == Json("true"); }

}  // namespace

LoadingScene::LoadingScene(Config& config)
    : Scene(config.engine.runtime()), config_(config), profile_(*config.class_.PROFILE_MANAGER) {}

// Defined here because the header only declares StartUp, and unique_ptr needs the complete type to
// delete it.
LoadingScene::~LoadingScene() = default;

void LoadingScene::create() {
  config_.hideSoftKeysGlobalFunc();
  config_.engine.device().setBadgeNumber(0);
  clearStage();
  // Comes before the analytics and prepareProfile(), which read the games count, the audio setting
  // and the user id from the profile.
  profile_.initialize();
  config_.class_.WEBRTC->destroy();
  if (!config_.isSimulator()) startAnalytics();
  prepareProfile();
  // Must exist before the file is requested, since the reply calls startUp_->connect() without a
  // null check.
  startUp_ = std::make_unique<StartUp>(config_, *this, addScreen());
  fetchMaintenanceFile(config_, bound(&LoadingScene::applyMaintenanceFile));
  fetchRemoteSettings(config_);
}

void LoadingScene::willHide() { config_.engine.scenes().removeScene(LOADING_SCENE); }

void LoadingScene::clearStage() {
  config_.engine.scenes().removeHidden();
  config_.ui.state<Reloader>().cancel();
  // A veil or a pop-up that an error has left above the scenes would block the player for good.
  const auto meter = config_.ui.instance<PerformanceMeter>();
  // An open meter is the one child spared; with no meter open, none is.
  for (const DisplayObject& leftover : config_.engine.stage().root().children()) {
    if (!meter || leftover != meter->group()) leftover.remove();
  }
}

void LoadingScene::startAnalytics() {
  Firebase& analytics = *config_.class_.FIREBASE_ANALYTICS;
  analytics.initFireBaseanalytics();
  analytics.buttonPress(
      "action_loadingPage",
      Json::object({{"name", "loading"}, {"gamesCount", profile_.getGamesCount()}}));
  if (config_.isIOS() || config_.isAmazon()) config_.class_.AUTH_HANDLER->gameCenter();
}

void LoadingScene::prepareProfile() {
  // Stored first, so that getAudio() below already answers false and a developer's run starts
  // muted.
  if (config_.globals.developerMode) profile_.setAudio(false);
  AudioManager& audio = *config_.libs.AUDIO_MANAGER;
  profile_.getAudio() ? audio.unMuteAll() : audio.muteAll();
  // An id that passes the check is kept. Otherwise the profile gets a temporary one and is marked
  // as not updated.
  if (!account::isAccountId(profile_.getUserID())) {
    const Runtime& runtime = config_.engine.runtime();
    profile_.setUserID(temporaryUserId(
        config_.engine.random(), [&runtime] { return runtime.epochSeconds() / runtime.now(); }));
    profile_.setUpdatedUserOrNot(false);
  }
  profile_.setNoOfGameDays();
}

Text LoadingScene::addScreen() {
  const Image title = addBackgroundAndTitle(config_, view());
  // The Chinese title sits lower by its height over 1.3, so one 260 high moves down by 200.
  if (config_.globals.lang == "zh") title.moveBy({0, title.height() / 1.3});
  const Stage& stage = config_.engine.stage();
  const Point at{stage.centre().x, stage.height() - kStatusInset};
  Text status = newText(config_, view(),
                        {.text = "Initializing...", .at = at, .fontSize = kStatusSize, .font = ""});
  spinnerClass::new_(config_,
                     {.group = view(), .at = at - Point{0, kBarRise}, .loadingSpinner = true});
  return status;
}

// Maintenance mode and a critical update both return before connect(), which keeps the player out
// of the game. In the other cases start-up goes on, even with an optional update notice on show.
void LoadingScene::applyMaintenanceFile(const Json& file) {
  AppGlobals& globals = config_.globals;
  if (file.isObject()) profile_.setShowLumbro(file["promoteLumbro"]);
  if (isSwitchedOn(file["mMode"])) {
    popupuiClass::new_(config_)->okpopup(
        {.headLinetext = "Maintenence",
         .text = file["msg"].asString(),
         .okFun = [&device = config_.engine.device()] { device.exit(); },
         .closes = false,
         .msgg = "maintenece_mode"});
    return;
  }
  // With an app code of 40, a file that says 41 announces an update and one that says 40 does not.
  // The newer code is kept for the main menu, which compares it again before it opens its panel.
  if (file["verCode"].asInt() > globals.APP_VERSION_CODE) {
    globals.keyVerCode = file["verCode"].asInt();
    if (isSwitchedOn(file["criticalUpdate"])) {
      globals.mandateUpdate = true;
      config_.class_.NETWORKER->showAppUpdateAvailable({.criticalUp = true});
      return;
    }
    // Reads and clears the flag in one step, so entering this scene again does not repeat the
    // optional notice unless something has set the flag anew.
    if (std::exchange(globals.optionalUpdate, false))
      config_.class_.NETWORKER->showAppUpdateAvailable({});
  }
  startUp_->connect();
}

void restartAtLoadingScene(Config& config) {
  SceneManager& scenes = config.engine.scenes();
  scenes.removeScene(std::string(scenes.currentName()));
  scenes.gotoScene(LOADING_SCENE);
}

}  // namespace quibbel
