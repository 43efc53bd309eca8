#include "screens/rewards/daily_spin_class.h"

namespace quibbel {

std::shared_ptr<DailySpinClass> DailySpinClass::new_(Config& config) {
  return std::make_shared<DailySpinClass>(config);
}

// TODO(shop): the wheel and the pop-up.
void DailySpinClass::createSpin(const spinParams&) { (void)config_; }
void DailySpinClass::createDailyRewardPopup(Callback cb) { callIfSet(cb); }
void DailySpinClass::checkAndShowFreeSpin(const Callback& cb, bool) { callIfSet(cb); }

}  // namespace quibbel
