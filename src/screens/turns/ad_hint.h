// The hint that a turn-based guesser without power-ups gets for watching an ad.
#pragma once

#include "core/screen.h"

namespace quibbel {
class Json;
struct AdReport;
}  // namespace quibbel

namespace quibbel::game {
class Round;
}

namespace quibbel::turns {

class AdHint : public Component {
 public:
  /// It closes with `round`, and `layer` takes its congratulation.
  AdHint(Config& config, game::Round& round, const Group& layer);

  /// Locks the hint button until the hint has been shown, or has failed.
  void watch();

 private:
  void onAdOver(const AdReport& ad);
  void report(const AdReport& ad);
  void requestHint();
  void onReply(const Json& reply);
  void congratulate(const Json& reply);
  void apologise();
  void resume();

  game::Round& round_;
  Group layer_;
};

}  // namespace quibbel::turns
