/*
 * Reacts to the app's suspend and resume events, which `handle` passes on to one method each.
 * Suspending decides whether the connection is kept and records the decision; resuming reads that
 * record, checks that the connection still stands, and reconnects if neither it nor a present
 * outside activity speaks against it.
 */
#include "app/system_event_handler.h"

#include <utility>

#include "app/reloader.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "screens/game/game_class.h"
#include "screens/scenes.h"
#include "screens/social/party/party_class.h"

namespace quibbel {
namespace {

constexpr int kReminderHour = 18;

}  // namespace

void SystemEventHandler::onEventFunction() {
  canReload_ = true;
  // The subscription doubles as the mark that listening has begun, so repeated hand-overs do not
  // handle an event twice.
  if (!listener_) listener_ = listen(runtime_.appEvent, &SystemEventHandler::handle);
}

void SystemEventHandler::canReload(bool allowed) {
  canReload_ = allowed;
  config_.hideSoftKeysGlobalFunc();
}

void SystemEventHandler::setResume(Callback callback) {
  callback_ = std::move(callback);
  config_.hideSoftKeysGlobalFunc();
}

void SystemEventHandler::onResume() {
  config_.hideSoftKeysGlobalFunc();
  networker().reload(bound([this] { config_.hideSoftKeysGlobalFunc(); }));
  // The member is emptied before the callback runs, so a callback that sets another one for the
  // next resume does not lose it.
  callIfSet(std::exchange(callback_, {}));
}

void SystemEventHandler::onSuspend() { networker().setEmptyCallbacks(); }

void SystemEventHandler::handle(AppEvent event) {
  config_.hideSoftKeysGlobalFunc();
  if (event == AppEvent::suspend) suspend();
  if (event == AppEvent::resume) resume();
}

void SystemEventHandler::suspend() {
  if (!config_.isSimulator() && partyClass::isInParty(config_) && !profile().getIsAdShowing()) {
    partyClass::getInstance(config_)->joinAudioConv();
  }
  if (const auto game = gameClass::getInstance(config_)) {
    analytics().buttonPress(game->imDrawer() ? "leaving_game_as_drawer" : "leaving_game_as_guesser",
                            Json::object({{"uid", profile().getUserID()}}));
  }
  // Must be set before `keepsConnection` is asked, because that reads it.
  if (profile().getsupportRecon()) writingMail_ = true;
  keptConnection_ = keepsConnection();
  if (!keptConnection_) {
    networker().justDisconnect();
    // Told after the teardown, which may have heard the loss and started a reconnection itself.
    config_.ui.state<Reloader>().letGo();
  }
  if (static_cast<double>(profile().getLifeTimer()) < runtime_.epochSeconds()) {
    analytics().scheduleNotification(translate("Your daily rewards are expiring soon"),
                                     translate("Collect your reward before time runs out"),
                                     kReminderHour, 0);
  }
}

void SystemEventHandler::resume() {
  // A video's reward may come, and end the outside activity, before the app is back in front.
  const bool stillConnected = std::exchange(keptConnection_, false) && networker().isConnected();
  // A kept connection that was lost meanwhile is reloaded here too, unless a reason to keep it
  // still holds. `writingMail_` is one of these reasons, so it is cleared only afterwards.
  if (!stillConnected && !keepsConnection()) onResume();
  writingMail_ = false;
  if (profile().getIsPermissionPopIsLive()) {
    profile().setIsPermissionPopIsLive(false);
    profile().setFaceNGmailIsLive(false);
  }
}

bool SystemEventHandler::keepsConnection() const {
  // The loading scene sees to its own connection, and a reload would get past its gates.
  if (isCurrentScene(config_, LOADING_SCENE)) return true;
  return profile().getFaceNGmailIsLive() || profile().AmITempUser() || writingMail_;
}

}  // namespace quibbel
