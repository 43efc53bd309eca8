// The device's desktop form: it draws its own dialogs, and hands links, mail and notifications to
// the desktop's programs.
#pragma once

#include <optional>
#include <string>

#include "engine/desktop/foreground.h"
#include "engine/desktop/placeholder_ads.h"
#include "engine/desktop/programs.h"
#include "engine/desktop/reminders.h"
#include "engine/desktop/system_layer.h"
#include "engine/device/device.h"

namespace quibbel {

struct DesktopDeviceParams {
  /// The display language, and its font file as named among the assets.
  std::string language = "en";
  std::string font;
  /// A desktop has no push service, so the settings stand in for it: the token to register, and
  /// the code of a notification that started the app.
  std::string pushToken;
  std::string launchMsgType;
  std::string engineBuild;
  ProgramStarter start = startProgram;
};

class DesktopDevice final : public Device, public Owner {
 public:
  DesktopDevice(Engine& engine, DesktopDeviceParams params);

  Foreground& foreground() { return foreground_; }
  SystemLayer& systemLayer() { return layer_; }
  bool hasExited() const { return exited_; }

  DeviceInfo info() const override;
  bool isNetworkAvailable() const override;
  void exit() override { exited_ = true; }
  void showAlert(AlertParams alert) override;
  bool canShare(const std::string& /*service*/) const override { return true; }
  void share(ShareParams share) override;
  bool openUrl(const std::string& url) override;
  bool composeMail(const MailParams& mail) override;
  void openSystemSettings() override;
  /// A desktop asks for no permission.
  bool hasMicrophonePermission() const override { return true; }
  void requestMicrophonePermission() override {}
  std::optional<NotificationEvent> launchNotification() const override;
  AdsPlugin* adsPlugin() override { return &ads_; }
  AnalyticsPlugin* analyticsPlugin() override { return &reminders_; }
  void setKeepAwake(bool awake) override;
  std::string clipboardText() const override;
  void setClipboardText(const std::string& text) override;

 private:
  void registerForPush();

  DesktopDeviceParams params_;
  const SystemWords& words_;
  Foreground foreground_;
  SystemLayer layer_;
  PlaceholderAds ads_;
  Reminders reminders_;
  bool exited_ = false;
};

}  // namespace quibbel
