/*
 * Callbacks for shares and ads go through timers instead of running inside the call, which keeps
 * the promise that Device makes. Both kinds of ad end in playAd(), which plays one as a suspend,
 * then the reward if one is due, then a resume.
 */
#include "engine/device/recording_device.h"

#include <utility>

namespace quibbel {

RecordingDevice::RecordingDevice(Runtime& runtime) : runtime_(runtime), timers_(runtime) {}

void RecordingDevice::deliver(const NotificationEvent& event) {
  runtime_.raise(notification, event);
}

DeviceInfo RecordingDevice::info() const {
  return {.model = "Test model",
          .name = "Test device",
          .systemVersion = "1.0",
          .architecture = "test",
          .maxTextureSize = 4096,
          .engineBuild = "1"};
}

void RecordingDevice::share(ShareParams share) {
  // This has to read onClose before the next line moves share away.
  runtime_.after(0, share.onClose);
  shares.push_back(std::move(share));
}

bool RecordingDevice::openUrl(const std::string& url) {
  openedUrls.push_back(url);
  return true;
}

bool RecordingDevice::composeMail(const MailParams& mail) {
  mails.push_back(mail);
  return true;
}

void RecordingDevice::requestMicrophonePermission() {
  ++microphoneRequests;
  microphoneAllowed = microphoneAllowed || grantsMicrophone;
}

void RecordingDevice::init(std::function<void(bool)> listener) {
  ++adsInits;
  // adsInitSucceeds is read when the timer fires, so a change made after init() still counts.
  timers_.after(0,
                [this, listener = std::move(listener)] { callIfSet(listener, adsInitSucceeds); });
}

bool RecordingDevice::showInterstitial() {
  ++interstitialsAsked;
  return playAd({});
}

bool RecordingDevice::showReward(Callback onReward) {
  ++rewardsAsked;
  return playAd(std::move(onReward));
}

bool RecordingDevice::playAd(Callback onReward) {
  if (adOutcome == AdOutcome::refused) return false;
  if (adOutcome == AdOutcome::silent) return true;
  // The reward is dropped, but suspend and resume still follow; refused and silent have left
  // before any timer is set.
  if (adOutcome == AdOutcome::closedEarly) onReward = {};
  timers_.after(0, [this] { runtime_.raise(runtime_.appEvent, AppEvent::suspend); });
  timers_.after(adDuration, [this, onReward = std::move(onReward)] {
    // Comes before the resume, as AdsPlugin promises.
    runtime_.dispatch(onReward);
    runtime_.raise(runtime_.appEvent, AppEvent::resume);
  });
  return true;
}

void RecordingDevice::scheduleNotification(const std::string& title, const std::string& body,
                                           int hour, int minute) {
  // A repeated title adds a second entry; nothing is replaced.
  reminders.push_back({title, body, hour, minute});
}

void RecordingDevice::setUserProperties(const std::string& name, const std::string& value) {
  userProperties[name] = value;
}

}  // namespace quibbel
