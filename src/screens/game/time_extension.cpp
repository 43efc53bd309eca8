/*
 * Sells a player of a real-time game more time. A press is paid from the free extensions first and
 * from the power-ups otherwise, then goes out twice: as a draw event through send_ and as a
 * request to the server.
 */
#include "screens/game/time_extension.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/payments.h"
#include "ui/effects/bursts.h"
#include "ui/effects/tips_anim.h"

namespace quibbel::game {

TimeExtension::TimeExtension(Config& config, const TimeExtensionParams& params)
    : Screen(config, params.place.parent),
      send_(params.send),
      button_(config, group_, params.place,
              {.atlas = params.atlas,
               .art = "extendtime",
               .caption = "Extend time",
               .price = Catalogue::getPriceToExtendTime()}) {
  button_.showForSale(freeExtensions(), bound(&TimeExtension::press));
}

int TimeExtension::freeExtensions() const {
  return profile().getRewards()["extendTimeCount"].asInt();
}

void TimeExtension::markTried() {
  tried_ = true;
  button_.showGreyed();
}

void TimeExtension::press() {
  playSound(AudioManager::INGAME_INCREASETIME);
  config_.ui.open<buttonEffectAnim>(
      effectParams{.at = button_.bounds().centre(), .extendTime = true});
  buttonPress("gameScene_extendTime");

  // Read before buy, which lowers the count that this depends on.
  const bool free = freeExtensions() > 0;
  if (free || profile().getPowerUps() >= Catalogue::getPriceToExtendTime()) {
    buy(free);
  } else {
    showNotEnough(config_, kOutOfPowerUps);
  }
  // Runs after a refusal too, so a press without enough power-ups also uses up the turn's one try.
  markTried();
  if (const auto tip = tipsAnim::getInstance(config_)) tip->removeAnim();
}

void TimeExtension::buy(bool free) {
  // No reply brings the new totals, so the price comes off here.
  if (free) {
    // Of 2 free extensions 1 is left, and the power-ups stay untouched.
    profile().setExtendTimeCount(freeExtensions() - 1);
  } else {
    profile().setPowerUps(profile().getPowerUps() - Catalogue::getPriceToExtendTime());
  }
  send_(free);
  networker().request(
      routes::patternGuessCheck,
      Json::object({{"t", "extended time"}, {"hintOrExtend", true}, {"turnBased", false}}));
}

}  // namespace quibbel::game
