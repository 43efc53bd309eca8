// Takes the device's push token to the profile and the server, and remembers which notification
// opened the app.
#pragma once

#include <string>

#include "core/screen.h"

namespace quibbel {

struct NotificationEvent;

class PushListener : public Component {
 public:
  explicit PushListener(Config& config);

 private:
  void handle(const NotificationEvent& event);
  void registerToken(const std::string& token);
};

}  // namespace quibbel
