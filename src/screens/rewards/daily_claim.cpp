/*
 * Works out from the profile's timer and the clock when the daily reward is due, and sends the
 * claim for it. The reply is used twice: one part stores the new life count, the other tells the
 * caller whether the reward was granted.
 */
#include "screens/rewards/daily_claim.h"

#include "core/firebase.h"
#include "core/screen.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "data/replies.h"
#include "engine/engine.h"
#include "screens/rewards/failure_messages.h"
#include "ui/guarded_wait.h"

namespace quibbel {

std::int64_t secondsToDailyReward(Config& config) {
  // The fraction is cut off: with the timer at 1000, a clock of 1000.9 gives 0, which is not yet
  // due, and 1001 gives -1, which is.
  const auto now = static_cast<std::int64_t>(config.engine.runtime().epochSeconds());
  return config.class_.PROFILE_MANAGER->getLifeTimer() - now;
}

bool isDailyRewardDue(Config& config) { return secondsToDailyReward(config) < 0; }

void claimDailyReward(Component& owner, Json body, std::function<void(bool granted)> onReply,
                      bool tellsRefusal) {
  Config& config = owner.config();
  config.class_.FIREBASE_ANALYTICS->buttonPress("collectBtn_daily_reward");
  const auto report = [&config, onReply, tellsRefusal](const Json& reply) {
    // An error reply counts as refused even when it carries a life count.
    const bool granted = reply["life"] && !isErrorReply(reply);
    onReply(granted);
    if (!granted && tellsRefusal) showRefusalMessage(config);
  };
  const auto store = [&config](const Json& reply) {
    if (reply["life"]) config.class_.PROFILE_MANAGER->setLifeCount(reply["life"]);
  };
  config.class_.DATABASE_HANDLER->claimDailyReward(
      std::move(body), waitFor(owner, {.onReply = report,
                                       .onFailure = [onReply] { onReply(false); },
                                       .store = store,
                                       .handlesErrors = true,
                                       .showsIndicator = false}));
}

}  // namespace quibbel
