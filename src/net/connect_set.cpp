/*
 * Drives connection attempts by timers. `install` puts the four listeners in place; each failure
 * schedules a retry step through `later`, and every attempt also starts a watchdog that connects
 * again while the socket is not open. A reply to the entry stops the watchdog and the network
 * probe. The object must be held by a shared pointer, because `install` and `later` take shared
 * ownership of it.
 */
#include "net/connect_set.h"

#include "core/config.h"
#include "core/translations.h"
#include "net/connection_client.h"
#include "net/listener_table.h"

namespace quibbel {
namespace {

// All in milliseconds.
constexpr double kDelayAfterError = 1000;
constexpr double kDelayAfterLoss = 3000;
constexpr double kWatchdogDelay = 6000;

}  // namespace

Networker::ConnectSet::ConnectSet(Networker& networker, DefaultCallbacksParams params)
    : networker_(networker), params_(std::move(params)) {}

void Networker::ConnectSet::install() {
  const auto self = shared_from_this();
  networker_.setCallbacks({
      {ConnectionEvent::ON_JOIN_LOBBY, [self](const Json& reply) { self->onJoin(reply); }},
      {ConnectionEvent::ON_ERROR, [self](const Json& /*none*/) { self->onError(); }},
      {ConnectionEvent::ON_DISCONNECT, [self](const Json& /*none*/) { self->onDisconnect(); }},
      {ConnectionEvent::ON_JOIN_LOBBY_FAIL, [self](const Json& /*none*/) { self->onJoinFail(); }},
  });
  // Noted only after `setCallbacks`, so that `isInstalled` compares with this set's own listeners;
  // the weak pointer does not keep them alive.
  listeners_ = networker_.callbackHandler_->getListeners();
  if (params_.connectNow) attempt();
}

void Networker::ConnectSet::onJoin(const Json& reply) {
  callIfSet(params_.onJoin, reply);
  watchdog_.cancel();
  nextProbe_.cancel();
}

void Networker::ConnectSet::onError() {
  // This timer is not kept, so a join cannot cancel it; `retry` therefore checks the connection
  // when it fires.
  later(kDelayAfterError, &ConnectSet::retryAfterError);
  callIfSet(params_.onError);
}

void Networker::ConnectSet::onDisconnect() {
  later(kDelayAfterLoss, &ConnectSet::retryAfterLoss);
  callIfSet(params_.onError);
}

void Networker::ConnectSet::onJoinFail() { later(kDelayAfterLoss, &ConnectSet::retry); }

void Networker::ConnectSet::retry() {
  if (!networker_.isConnected()) attempt();
}

void Networker::ConnectSet::retryAfterError() {
  if (params_.onStatus) {
    params_.onStatus(networker_.config_.class_.TRANSLATIONS->find("Connecting to server..."));
  }
  retry();
}

void Networker::ConnectSet::retryAfterLoss() {
  // Cancelled first, so that a second loss does not leave two probes running side by side.
  nextProbe_.cancel();
  if (networker_.networkConnection()) return attempt();
  nextProbe_ = later(kDelayAfterLoss, &ConnectSet::probeAgain);
}

void Networker::ConnectSet::probeAgain() {
  if (isInstalled() && !networker_.isConnected()) retryAfterLoss();
}

void Networker::ConnectSet::attempt() {
  networker_.connect();
  // The current set's watchdog, which need not be this one's: a leftover timer of a replaced set
  // can still attempt.
  networker_.connectSet_->restartWatchdog();
}

void Networker::ConnectSet::restartWatchdog() {
  watchdog_.cancel();
  watchdog_ = later(kWatchdogDelay, &ConnectSet::onWatchdog);
}

void Networker::ConnectSet::onWatchdog() {
  if (networker_.client_->isSocketOpen()) return;
  networker_.connect();
  // After a lost connection a failed attempt raises no event, so nothing else would try again.
  if (isInstalled()) restartWatchdog();
}

bool Networker::ConnectSet::isInstalled() const {
  return listeners_.lock() == networker_.callbackHandler_->getListeners();
}

Timer Networker::ConnectSet::later(double milliseconds, Step step) {
  return networker_.after(milliseconds, [self = shared_from_this(), step] { ((*self).*step)(); });
}

}  // namespace quibbel
