// The throttle that spaces automatic reconnections: the sooner a connection is lost after the last
// attempt, the longer the next one waits.
#pragma once

#include <optional>

#include "engine/time/owner.h"

namespace quibbel::net {

class ReconnectionHandler : public Owner {
 public:
  using Owner::Owner;

  /// Runs the action later, unless another is scheduled already. One that comes within a second of
  /// the last run is only kept, to follow the next run.
  void call(Callback action);

 private:
  void run(const Callback& action, double delay);

  std::optional<double> lastCalled_;
  bool callInProgress_ = false;
  Callback callNeeded_;
};

}  // namespace quibbel::net
