// What the device does for the app beyond drawing, sound and the network: its own dialogs, other
// programs, notifications and the native plug-ins. Nothing here calls back before it has returned.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/device/plugins.h"
#include "engine/time/signal.h"

namespace quibbel {

struct AlertParams {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  /// Gets the index of the pressed button, from 0.
  std::function<void(int)> onClose;
};

struct ShareParams {
  std::string message;
  std::string link;
  /// The whole path of a picture, or empty.
  std::filesystem::path image;
  /// The social service to share on; the general share sheet when empty.
  std::string service;
  /// Always called, whatever the player did.
  Callback onClose;
};

struct MailParams {
  std::string to;
  std::string subject;
  std::string body;
};

struct NotificationEvent {
  enum class Kind { registration, remote, local };

  Kind kind = Kind::remote;
  /// A registration carries a token or an error.
  std::string token;
  std::string error;
  /// The code in a remote notification's data; empty when it has none.
  std::string msgType;
  /// Whether the player opened the app from the notification while it was in the background.
  bool inactive = false;
};

struct DeviceInfo {
  std::string model;
  /// What its owner calls the device.
  std::string name;
  std::string systemVersion;
  std::string architecture;
  int maxTextureSize = 0;
  std::string engineBuild;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual DeviceInfo info() const = 0;
  /// Whether any network is up; that says nothing about what can be reached over it.
  virtual bool isNetworkAvailable() const = 0;
  /// Ends the app once the running frame is over.
  virtual void exit() = 0;

  virtual void showAlert(AlertParams alert) = 0;
  virtual bool canShare(const std::string& service) const = 0;
  virtual void share(ShareParams share) = 0;
  /// Opens a web or store page; false when the link is of another kind or nothing can open it.
  virtual bool openUrl(const std::string& url) = 0;
  virtual bool composeMail(const MailParams& mail) = 0;
  virtual void openSystemSettings() = 0;

  virtual bool hasMicrophonePermission() const = 0;
  virtual void requestMicrophonePermission() = 0;

  /// The notification from which the app was started.
  virtual std::optional<NotificationEvent> launchNotification() const = 0;
  /// The push registration, which comes unasked soon after the start, and every notification.
  Signal<const NotificationEvent&> notification;

  /// Null where the plug-in is missing.
  virtual AdsPlugin* adsPlugin() = 0;
  virtual AnalyticsPlugin* analyticsPlugin() = 0;

  virtual void setKeepAwake(bool awake) = 0;
  // A phone's trimmings, which a device without them ignores.
  virtual void hideStatusBar() {}
  virtual void enterImmersiveMode() {}
  virtual void setBadgeNumber(int /*number*/) {}

  virtual std::string clipboardText() const = 0;
  virtual void setClipboardText(const std::string& text) = 0;
};

}  // namespace quibbel
