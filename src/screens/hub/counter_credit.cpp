/*
 * Plays the arrival of a reward in a main-menu counter: the coin sound repeats, the counter swells
 * and counts up, then it shrinks back and the component closes itself.
 */
#include "screens/hub/counter_credit.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "screens/menu/entry.h"
#include "ui/counters.h"
#include "ui/effects/bursts.h"

namespace quibbel::hub {
namespace {

constexpr double kJingleInterval = 100;
constexpr double kSwell = 1.2;
constexpr double kSwellTime = 100;
constexpr double kRestTime = 300;

class CounterCredit : public Component {
 public:
  CounterCredit(Config& config, entry& panel, int amount, bool hearts)
      : Component(config, panel),
        number_(hearts ? panel.bar().heartCountTxt : panel.bar().coinTxt),
        base_(hearts ? panel.bar().heartBase : panel.bar().coinBase) {
    // Repeats until countUp reports its end, which cancels it.
    const Timer jingle = every(kJingleInterval, [this] { playSound(AudioManager::COIN); });
    config.ui.open<rewardCollectAnim>(
        effectParams{.at = number_.position(), .collectCoin = !hearts, .collectHearts = hearts});
    scaleTo(kSwell);
    // Hearts run to the stored number, so the reward has to be stored beforehand and `amount`
    // plays no part. Coins get it added: 500 stored and an amount of 50 run to 550.
    const int target = hearts ? profile().getPowerUps() : profile().getCoinsCount() + amount;
    countUp(*this, number_, target, [this, jingle] {
      jingle.cancel();
      playSound(AudioManager::REWARD_COIN_CREDIT);
      after(kRestTime, [this] {
        scaleTo(1);
        close();
      });
    });
  }

 private:
  void scaleTo(double scale) {
    animate(number_, {.time = kSwellTime, .scale = scale});
    animate(base_, {.time = kSwellTime, .scale = scale});
  }

  Text number_;
  Image base_;
};

}  // namespace

void creditCounter(Config& config, int amount, bool hearts) {
  if (const auto panel = entry::getInstance(config)) {
    config.ui.open<CounterCredit>(*panel, amount, hearts);
  }
}

}  // namespace quibbel::hub
