// The desktop's analytics plug-in. There is no service behind it, so all it does is show local
// notifications through the desktop's notifier, for as long as the program runs.
#pragma once

#include <map>
#include <string>

#include "engine/desktop/programs.h"
#include "engine/device/plugins.h"
#include "engine/time/owner.h"

namespace quibbel {

class Reminders final : public AnalyticsPlugin, public Owner {
 public:
  Reminders(Runtime& runtime, ProgramStarter start) : Owner(runtime), start_(std::move(start)) {}

  void init() override {}
  void scheduleNotification(const std::string& title, const std::string& body, int hour,
                            int minute) override;
  void setUserProperties(const std::string& /*name*/, const std::string& /*value*/) override {}

 private:
  ProgramStarter start_;
  std::map<std::string, Timer> timersByTitle_;
};

}  // namespace quibbel
