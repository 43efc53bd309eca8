/*
 * Notifications reach handle() from the launch itself or from the device's later events. A
 * registration leads, after a delay, to registerToken, which stores the token and may have it sent
 * to the server. An opened remote notification leaves its message type in the profile.
 */
#include "app/push_listener.h"

#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace quibbel {
namespace {

/// A notification can arrive before the services exist; by this time they do.
constexpr double kStartUpDelay = 2000;
constexpr double kSendDelay = 1000;

}  // namespace

PushListener::PushListener(Config& config) : Component(config) {
  Device& device = config.engine.device();
  if (const auto launch = device.launchNotification()) handle(*launch);
  listen(device.notification, &PushListener::handle);
}

void PushListener::handle(const NotificationEvent& event) {
  using Kind = NotificationEvent::Kind;
  if (event.kind == Kind::registration && event.error.empty()) {
    after(kStartUpDelay, [this, token = event.token] { registerToken(token); });
  }
  // iOS also delivers notifications that the player has not opened.
  const bool opened = event.inactive || !config_.isIOS();
  if (event.kind == Kind::remote && opened && !event.msgType.empty()) {
    after(kStartUpDelay,
          [this, msgType = event.msgType] { profile().setClickedPushNotification(msgType); });
  }
}

void PushListener::registerToken(const std::string& token) {
  globals().myToken = token;
  // Compared before the profile takes the new token below; the other way round the two would match
  // and tokenToAdd would not be set.
  if (profile().getNotificationToken() != token) config_.tokenToAdd = token;
  if (globals().lang == "en" && !token.empty()) {
    // The call passes no token, and by the time it runs the line below has stored the new one in
    // the profile.
    after(kSendDelay, [this] { database().updateNotificationToken(); });
  }
  profile().setNotificationToken(token);
}

}  // namespace quibbel
