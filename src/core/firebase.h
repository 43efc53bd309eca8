// The wrapper of the analytics plug-in, which also schedules local notifications. This edition
// records no events: it takes them at any moment and drops them.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace quibbel {

class AnalyticsPlugin;
class Config;

class Firebase {
 public:
  explicit Firebase(Config& config) : config_(config) {}

  /// Loads the plug-in, except in the Amazon build and the simulator.
  void initFireBaseanalytics();
  void initFlurryanalytics() {}
  /// Needs all of the analytics back ends, and only one of them is ever started.
  bool isInitialized() const { return false; }

  void buttonPress(std::string_view /*event*/, const Json& /*params*/ = {}) {}
  void log(std::string_view /*name*/, const Json& /*value*/) {}

  /// These two do nothing without the plug-in.
  void scheduleNotification(const std::string& title, const std::string& body, int hour,
                            int minute);
  void setUserProperty(const std::string& name, const Json& value);

 private:
  Config& config_;
  AnalyticsPlugin* plugin_ = nullptr;
};

}  // namespace quibbel
