// The native plug-ins that the device may offer.
#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"

namespace quibbel {

/// An ad takes the app away: it raises suspend when it appears and resume when it has gone.
class AdsPlugin {
 public:
  virtual ~AdsPlugin() = default;

  virtual void init(std::function<void(bool success)> listener) = 0;
  /// These answer whether the ad has been started.
  virtual bool showInterstitial() = 0;
  /// `onReward` runs before the resume, and only if the video was watched to its end.
  virtual bool showReward(Callback onReward) = 0;
};

class AnalyticsPlugin {
 public:
  virtual ~AnalyticsPlugin() = default;

  virtual void init() = 0;
  /// Shows a local notification when the local clock next reads this time. It replaces a waiting
  /// one with the same title.
  virtual void scheduleNotification(const std::string& title, const std::string& body, int hour,
                                    int minute) = 0;
  virtual void setUserProperties(const std::string& name, const std::string& value) = 0;
};

}  // namespace quibbel
