// The listener set of start-up and of a reconnection. It answers every failure with another
// attempt, and keeps trying for as long as it is installed and the server has not been reached.
#pragma once

#include <memory>

#include "net/networker.h"

namespace quibbel {

class Networker::ConnectSet : public std::enable_shared_from_this<ConnectSet> {
 public:
  ConnectSet(Networker& networker, DefaultCallbacksParams params);

  void install();

 private:
  using Step = void (ConnectSet::*)();

  void onJoin(const Json& reply);
  void onError();
  void onDisconnect();
  void onJoinFail();

  void retry();
  void retryAfterError();
  void retryAfterLoss();
  void probeAgain();
  void attempt();
  void restartWatchdog();
  void onWatchdog();

  bool isInstalled() const;
  /// The timer keeps this alive: it still acts after another set has been installed.
  Timer later(double milliseconds, Step step);

  Networker& networker_;
  DefaultCallbacksParams params_;
  std::weak_ptr<const ListenerSet> listeners_;
  Timer watchdog_;
  Timer nextProbe_;
};

}  // namespace quibbel
