// The device's test form: it notes what it is asked to do, and answers as its fields say.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/time/owner.h"

namespace quibbel {

enum class AdOutcome {
  /// Suspends the app, gives the reward if there is one, and resumes.
  watched,
  /// Suspends and resumes, without a reward.
  closedEarly,
  /// The show call answers false.
  refused,
  /// The show call answers true, and nothing follows.
  silent,
};

class RecordingDevice final : public Device, public AdsPlugin, public AnalyticsPlugin {
 public:
  struct Reminder {
    std::string title;
    std::string body;
    int hour = 0;
    int minute = 0;

    bool operator==(const Reminder&) const = default;
  };

  explicit RecordingDevice(Runtime& runtime);

  // How it answers.
  bool networkAvailable = true;
  bool sharingAvailable = true;
  bool microphoneAllowed = true;
  bool grantsMicrophone = true;
  bool hasPlugins = true;
  bool adsInitSucceeds = true;
  AdOutcome adOutcome = AdOutcome::watched;
  /// Milliseconds between an ad's suspend and its resume.
  double adDuration = 1000;
  std::optional<NotificationEvent> launchedFrom;
  std::string clipboard;

  // What it was asked.
  std::vector<AlertParams> alerts;
  /// A share reports back in the next frame.
  std::vector<ShareParams> shares;
  std::vector<std::string> openedUrls;
  std::vector<MailParams> mails;
  std::vector<Reminder> reminders;
  std::map<std::string, std::string> userProperties;
  int settingsOpened = 0;
  int microphoneRequests = 0;
  int adsInits = 0;
  int analyticsInits = 0;
  int interstitialsAsked = 0;
  int rewardsAsked = 0;
  int immersiveRequests = 0;
  std::optional<int> badgeNumber;
  bool keptAwake = false;
  bool statusBarHidden = false;
  bool exited = false;

  /// Raises `notification`, as the push service does.
  void deliver(const NotificationEvent& event);

  DeviceInfo info() const override;
  bool isNetworkAvailable() const override { return networkAvailable; }
  void exit() override { exited = true; }
  void showAlert(AlertParams alert) override { alerts.push_back(std::move(alert)); }
  bool canShare(const std::string& /*service*/) const override { return sharingAvailable; }
  void share(ShareParams share) override;
  bool openUrl(const std::string& url) override;
  bool composeMail(const MailParams& mail) override;
  void openSystemSettings() override { ++settingsOpened; }
  bool hasMicrophonePermission() const override { return microphoneAllowed; }
  void requestMicrophonePermission() override;
  std::optional<NotificationEvent> launchNotification() const override { return launchedFrom; }
  AdsPlugin* adsPlugin() override { return hasPlugins ? this : nullptr; }
  AnalyticsPlugin* analyticsPlugin() override { return hasPlugins ? this : nullptr; }
  void setKeepAwake(bool awake) override { keptAwake = awake; }
  void hideStatusBar() override { statusBarHidden = true; }
  void enterImmersiveMode() override { ++immersiveRequests; }
  void setBadgeNumber(int number) override { badgeNumber = number; }
  std::string clipboardText() const override { return clipboard; }
  void setClipboardText(const std::string& text) override { clipboard = text; }

  void init(std::function<void(bool)> listener) override;
  bool showInterstitial() override;
  bool showReward(Callback onReward) override;

  void init() override { ++analyticsInits; }
  void scheduleNotification(const std::string& title, const std::string& body, int hour,
                            int minute) override;
  void setUserProperties(const std::string& name, const std::string& value) override;

 private:
  bool playAd(Callback onReward);

  Runtime& runtime_;
  Owner timers_;
};

}  // namespace quibbel
