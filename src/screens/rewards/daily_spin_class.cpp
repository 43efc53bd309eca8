/*
 * Leads the player from the daily reward to the wheel and from one spin to the next. Each wheel's
 * callback comes back to checkAndShowFreeSpin, which either builds another wheel in the pop-up or
 * closes it and runs the caller's callback. The callbacks hold a shared pointer to this object, so
 * it must be owned by one, as new_ arranges.
 */
#include "screens/rewards/daily_spin_class.h"

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "screens/hub/game_list.h"
#include "screens/rewards/daily_claim.h"
#include "screens/rewards/daily_reward_popup.h"
#include "screens/rewards/spin_wheel.h"

namespace quibbel {

std::shared_ptr<DailySpinClass> DailySpinClass::new_(Config& config) {
  return std::make_shared<DailySpinClass>(config);
}

void DailySpinClass::createSpin(const spinParams& params) {
  // The last wheel goes even if no spin is left to build a new one.
  clear();
  if (!config_.class_.PROFILE_MANAGER->getFreeSpinLeftCount()) return;
  dailyspinnerGrp_ = newGroup(params.group ? params.group : config_.engine.stage().root());
  // The wheel gets a group of its own, so that clear removes it without touching the caller's
  // group.
  spinParams inOwnGroup = params;
  inOwnGroup.group = dailyspinnerGrp_;
  config_.ui.open<rewards::SpinWheel>(inOwnGroup);
}

void DailySpinClass::createDailyRewardPopup(Callback cb) {
  if (const auto earlier = popup_.lock()) earlier->close();
  const auto popup = config_.ui.open<rewards::DailyRewardPopup>(cb);
  // Must be set before the check below, which looks the pop-up up through this pointer.
  popup_ = popup;
  if (!isDailyRewardDue(config_)) return checkAndShowFreeSpin(cb);
  popup->offerReward([self = shared_from_this(), cb] { self->checkAndShowFreeSpin(cb); });
}

void DailySpinClass::checkAndShowFreeSpin(const Callback& cb, bool autoSpin) {
  const ProfileManager& profile = *config_.class_.PROFILE_MANAGER;
  const bool switchedOn = profile.getDailySpinRewardAdSwitch();
  // A claimed spin still leaves one to offer when the profile grants another go.
  const bool usedUp = profile.getClaimedDailySpin() && !profile.getSpinAgain();
  const auto popup = popup_.lock();

  if (!switchedOn || usedUp || !profile.getFreeSpinLeftCount()) {
    if (popup) popup->close();
    if (const auto hub = gameList::getInstance(config_)) hub->showNextFreeSpinInUi(switchedOn);
  } else if (popup && popup->isOpen()) {
    // Returns without running cb, which is passed on to the next round.
    return createSpin({.group = popup->content(),
                       .at = popup->wheelPlace(),
                       .cb = [self = shared_from_this(), cb] { self->checkAndShowFreeSpin(cb); },
                       .autoSpin = autoSpin});
  }
  callIfSet(cb);
}

}  // namespace quibbel
