// The way in to the daily wheel and to the pop-up that offers the daily reward. What it shows
// lives on when the object itself is let go.
#pragma once

#include <memory>

#include "core/screen.h"

namespace quibbel {

namespace rewards {
class DailyRewardPopup;
}

struct spinParams {
  /// In the screen's coordinates; the top level of the stage when empty.
  Group group;
  /// The centre of the "Daily Spin" button. The wheel hangs below it, clear of the hub's tabs.
  Point at;
  /// Runs after a spin that has won anything but another spin. The wheel has gone by then.
  Callback cb;
  /// For a short screen.
  bool compact = false;
  /// Starts a free spin that is pending without waiting for the player.
  bool autoSpin = false;
};

class DailySpinClass : public std::enable_shared_from_this<DailySpinClass> {
 public:
  static std::shared_ptr<DailySpinClass> new_(Config& config);
  explicit DailySpinClass(Config& config) : config_(config) {}

  /// Takes the place of this object's last wheel. Builds nothing while no spins have been counted.
  void createSpin(const spinParams& params);
  void clearSpinner() const { dailyspinnerGrp_.removeChildren(); }
  void clear() const { dailyspinnerGrp_.remove(); }

  /// Offers the reward if it is due, and then one spin after another. `cb` runs once, when the
  /// pop-up ends, which may be before this returns.
  void createDailyRewardPopup(Callback cb);
  /// Shows the next wheel in the pop-up, or ends the pop-up when there is no spin to offer.
  void checkAndShowFreeSpin(const Callback& cb, bool autoSpin = false);

 private:
  Config& config_;
  Group dailyspinnerGrp_;
  std::weak_ptr<rewards::DailyRewardPopup> popup_;
};

}  // namespace quibbel
