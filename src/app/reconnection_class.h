// The loop that gets a lost connection back: it probes the network, connects, waits for the entry
// reply, and starts over after any failure, without end.
#pragma once

#include <functional>
#include <string>

#include "core/screen.h"

namespace quibbel {

class Json;

class ReconnectionClass : public Component {
 public:
  using StatusCallback = std::function<void(const std::string& text)>;

  explicit ReconnectionClass(Config& config) : Component(config) {}

  /// Takes the place of an earlier call that is still trying. `onSuccess` runs after each accepted
  /// entry for as long as the connect listener set stays installed.
  void connect(Callback onSuccess, StatusCallback onStatus = {}, bool silent = false);
  /// Gives up trying.
  void cancel() { pending_.cancel(); }

 private:
  void attempt();
  void startOver();
  void onEntryReply(const Json& reply);

  Callback onSuccess_;
  StatusCallback onStatus_;
  /// The next probe, or the watchdog of the attempt under way.
  Timer pending_;
};

}  // namespace quibbel
