// The time to the next daily reward, counted down at the reward's badge.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/screen.h"
#include "engine/text/text.h"

namespace quibbel::hub {

/// As in "01:00:59". The hours may have more digits, and a time that has run out is all zeros.
std::string countdownText(std::int64_t seconds);

struct CountdownListeners {
  /// Gets the hours and minutes that are left, once a second.
  std::function<void(const std::string&)> onTick;
  Callback onOver;
};

class RewardCountdown : public Component {
 public:
  RewardCountdown(Config& config, Owner& leader, CountdownListeners listeners);

  /// Takes the place of a count that is running. With `raised` the text stands above the badge.
  void start(const Group& parent, const Group& skeleton, bool raised);
  /// The count goes on without it.
  void removeText() const { remaingTime_.remove(); }

 private:
  void tick();
  void stop();

  CountdownListeners listeners_;
  Text remaingTime_;
  Timer timerId_;
};

}  // namespace quibbel::hub
