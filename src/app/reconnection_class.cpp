/*
 * Runs the retry loop on a single timer, pending_, which holds either the watchdog of an attempt
 * or the next probe. Each step cancels or replaces it, so two attempts do not run side by side.
 */
#include "app/reconnection_class.h"

#include "net/networker.h"

namespace quibbel {
namespace {

constexpr double kWatchdogTime = 20'000;
constexpr double kOfflineNoticeDelay = 500;
constexpr double kOfflineRetryDelay = 1000;

}  // namespace

void ReconnectionClass::connect(Callback onSuccess, StatusCallback onStatus, bool silent) {
  onSuccess_ = std::move(onSuccess);
  onStatus_ = silent ? StatusCallback() : std::move(onStatus);
  callIfSet(onStatus_, "Reconnecting...");
  attempt();
}

void ReconnectionClass::attempt() {
  pending_.cancel();
  if (networker().networkConnection()) {
    pending_ = after(kWatchdogTime, &ReconnectionClass::startOver);
    networker().defaultCallbacks(
        {.connectNow = true, .onJoin = bound(&ReconnectionClass::onEntryReply)});
  } else {
    pending_ = after(kOfflineNoticeDelay, [this] {
      // The next probe is set from within the notice's callback, so it comes 500 + 1000 = 1500
      // after the failed one.
      pending_ = after(kOfflineRetryDelay, &ReconnectionClass::attempt);
      callIfSet(onStatus_, "Checking internet connection...");
    });
  }
}

void ReconnectionClass::startOver() {
  networker().justDisconnect();
  attempt();
}

void ReconnectionClass::onEntryReply(const Json& reply) {
  pending_.cancel();
  // A refusal is retried at once, without the delay used when offline.
  if (reply["error"] || reply["code"]) return startOver();
  callIfSet(onStatus_, "Connected");
  callIfSet(onSuccess_);
}

}  // namespace quibbel
