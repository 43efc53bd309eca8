/*
 * Runs one reload at a time. It goes from connect through ReconnectionClass to sendReconnect, and
 * the server's reply leads to resumeGame, tidyMainMenu or leaveEndedGame and then to finish. A
 * reply that does not come in time leads back to connect. Until finish, waiting_ makes further
 * calls join in and keeps the push router from replacing the listeners.
 */
#include "app/reloader.h"

#include <utility>

#include "app/reconnection_class.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "net/networker.h"
#include "screens/game/game_class.h"
#include "screens/hub/game_list.h"
#include "screens/hub/lobby_class.h"
#include "screens/menu/account/sign_in.h"
#include "screens/popups/popupui_class.h"
#include "screens/results/inter_score_board.h"
#include "screens/scenes.h"
#include "screens/social/party/party_class.h"
#include "screens/social/party/party_ui_class.h"
#include "screens/turns/turn_based_class.h"

namespace quibbel {
namespace {

constexpr double kReplyTimeout = 20'000;

}  // namespace

void Reloader::reload(Callback callback) {
  // A callback given while reconnecting is not allowed is dropped and does not run later.
  if (!profile().mayReconnect()) return;
  // Stored before the test for joining, so it runs at the end whether this call starts a reload or
  // joins one.
  if (callback) callbacks_.push_back(std::move(callback));
  // One that is under way is joined: started over, a slow attempt would never get through. One
  // whose connection has been let go meanwhile starts over.
  const bool letGo = std::exchange(letGo_, false);
  // With waiting_ and letGo both true the work starts again, and the callbacks gathered so far are
  // kept. The flag was cleared by the exchange, so the call after this one joins again.
  if (waiting_ && !letGo) return;
  waiting_ = true;
  spinner_.show(config_);
  connect();
}

void Reloader::cancel() {
  // The waiting callbacks are discarded without being run.
  waiting_ = letGo_ = false;
  config_.class_.RECONNECTION->cancel();
  replyTimeout_.cancel();
  callbacks_.clear();
}

// With no reload waiting this stays false, so the next one begins as usual.
void Reloader::letGo() { letGo_ = waiting_; }

void Reloader::installPushRouter(bool isInParty) const {
  if (!waiting_) networker().setGameCallBack({.isInParty = isInParty});
}

void Reloader::connect() {
  replyTimeout_.cancel();
  networker().justDisconnect();
  // The last argument silences ReconnectionClass, since the progress text comes from showProgress
  // here.
  config_.class_.RECONNECTION->connect(bound(&Reloader::sendReconnect), {}, true);
}

void Reloader::sendReconnect() {
  showProgress("Reconnecting...");
  const auto game = gameClass::getInstance(config_);
  Json request = game ? game->beginReconnection() : Json::object();
  // An entry can be accepted more than once while the listeners stay installed, so the timeout of
  // an earlier request is stopped before a new one is set.
  replyTimeout_.cancel();
  replyTimeout_ = after(kReplyTimeout, &Reloader::connect);
  networker().reconnect(std::move(request), bound(&Reloader::onReply));
}

void Reloader::onReply(const Json& reply) {
  replyTimeout_.cancel();
  showProgress("Just few more seconds");
  // A reply without "go" means that the game continues. With it the game is over, and the current
  // scene decides how to tidy up.
  if (!reply["go"]) {
    resumeGame(reply);
  } else if (isCurrentScene(config_, MAINMENU_SCENE)) {
    tidyMainMenu();
  } else {
    leaveEndedGame();
  }
  finish();
}

void Reloader::resumeGame(const Json& reply) {
  if (const auto game = gameClass::getInstance(config_)) game->reconnection(reply);
  if (partyClass::isInParty(config_)) {
    partyClass::getInstance(config_)->joinAudioConv(profile().getPreviousPartyRoomId(), true);
  }
  popupuiClass::destroyCurrent(config_);
}

void Reloader::leaveEndedGame() {
  // The server keeps a turn-based turn open, so that simply goes on.
  const auto game = gameClass::getInstance(config_);
  // A game_id marks the turn-based game, for which closing the pop-up is enough.
  if (game && game->game_id()) return popupuiClass::destroyCurrent(config_);
  // The scenes are left in the callback, and onReply goes on to finish without waiting for it.
  database().fetchDetails(bound([this] {
    // The end of a game may have taken the player there meanwhile.
    if (isCurrentScene(config_, MAINMENU_SCENE)) return;
    popupuiClass::destroyCurrent(config_);
    config_.engine.scenes().removeScene(LOADING_SCENE);
    config_.engine.scenes().removeScene(GAME_SCENE);
    gotoMainMenu(config_);
  }));
}

void Reloader::tidyMainMenu() {
  popupuiClass::destroyCurrent(config_);
  if (const auto game = gameClass::getInstance(config_)) game->GameOver();
  // The hub's party is looked at only when no score board had to be removed.
  if (const auto board = inter_scoreBoard::getInstance(config_)) {
    board->removeSelf();
  } else if (const auto hub = gameList::getInstance(config_)) {
    if (partyUiClass::getInstance(config_)) {
      hub->partyBtnClicked(true);
      if (const auto party = partyClass::getInstance(config_)) party->leaveParty();
    }
    if (globals().lang != "en") hub->fetchAndCreateAch();
  }
  if (const auto versus = turnBasedClass::getinstance(config_)) return versus->offerWayOut();
  database().fetchDetails({}, {.reCreateScrollView = true});
}

void Reloader::finish() {
  // Must come before installPushRouter, which does nothing while waiting_ is set.
  waiting_ = letGo_ = false;
  showProgress("Connected");
  installPushRouter();
  spinnerClass::removeAllInstance(config_);
  if (const auto lobby = lobbyClass::getinstance(config_)) {
    // The router is installed by now, so pushes that follow the new entry to the room have their
    // handlers.
    lobby->quit(true);
    networker().callJoinRoomFunction();
  }
  if (isCurrentScene(config_, MAINMENU_SCENE)) account::resumeSignIn(config_);
  // The list is emptied before the callbacks run. One that calls reload again thus adds to a fresh
  // list and does not disturb this loop.
  for (const Callback& callback : std::exchange(callbacks_, {})) callback();
}

void Reloader::showProgress(std::string_view text) {
  if (const auto popup = popupuiClass::getInstance(config_)) popup->changeText(translate(text));
}

}  // namespace quibbel
