// Answers each of the server's heartbeats one interval later, and raises PRIVATE_ERROR when the
// server then falls silent. The client never starts a heartbeat of its own.
#pragma once

#include "net/protocol_config.h"
#include "net/scheduler.h"

namespace quibbel::net {

class Heartbeat {
 public:
  Heartbeat(ProtocolConfig& protocol, Sender sender);

  /// A heartbeat has arrived.
  void handle();
  /// Something has arrived, so the deadline moves.
  void updateTimeout();
  /// Cancels both timers; the interval and the time-out stay.
  void disconnect();

 private:
  void upadateHeartbeatVars();
  void answer();
  void checkTimeoutAfter(double seconds);
  void checkTimeout();

  ProtocolConfig& protocol_;
  Sender sender_;
  Scheduler scheduler_;

  /// In seconds, read once. An interval of 0 turns the heartbeat off.
  double heartbeatInterval_ = 0;
  double heartbeatTimeout_ = 0;
  bool onConnectCalled_ = false;

  /// The deadline, on the runtime's clock.
  double nextHeartbeatTimeout_ = 0;
  Timer heartbeatId_;
  Timer heartbeatTimeoutId_;
};

}  // namespace quibbel::net
