/*
 * Plays short skeleton animations, each an idle pose followed by its action. The bursts get their
 * removal timer from a common base, while the claim highlight skips that base and restarts itself
 * through a timer of its own.
 */
#include "ui/effects/bursts.h"

namespace quibbel {
namespace {

constexpr double kBurstTime = 1000;
constexpr double kClaimPause = 2000;

// Works on a copy, so the caller's parameters keep their own `rec`.
effectParams blocking(effectParams params) {
  params.rec = true;
  return params;
}

// The order of the tests settles conflicts: with `collectHearts` and `collectTrophy` both set,
// hearts win. `collectCoin` needs no test, since coins are the fallback.
std::string collectAnimation(const effectParams& params) {
  if (params.heartLose) return "heartlose";
  if (params.collectHearts) return "heartcollect";
  if (params.collectTrophy) return "trophycollect";
  return "coincollect";
}

}  // namespace

Burst::Burst(Config& config, const effectParams& params, const Look& look)
    : Effect(config, params, look) {
  after(kBurstTime, &Burst::removeSelf);
}

buttonEffectAnim::buttonEffectAnim(Config& config, const effectParams& params)
    : Burst(config, blocking(params), {"hint_time_press_effect", "hint_press"}) {
  // The idle pose is the action's name plus "idle", so `extendTime` plays "timeeffectidle" and
  // then "timeeffect".
  const std::string action = params.extendTime ? "timeeffect" : "hinteffect";
  playAfter(action + "idle", {action});
}

coinFillAnim::coinFillAnim(Config& config, const effectParams& params)
    : Burst(config, params, {"coinfill", "coinFill"}) {
  playAfter("coinidle", {"coinfill"});
}

heartAnim::heartAnim(Config& config, const effectParams& params)
    : Burst(config, params, {"heartanimation", "heartAnim"}) {
  playAfter("heartidle", {params.heartFill ? "heartfill" : "heartlose"});
}

rewardCollectAnim::rewardCollectAnim(Config& config, const effectParams& params)
    : Burst(config, params, {"rewardscollect", "rewardCollect"}) {
  const std::string action = collectAnimation(params);
  playAfter(action + "idle", {action});
}

claimAnim::claimAnim(Config& config, const effectParams& params)
    : Effect(config, params, {"achievementclaim", "claim"}) {
  skeleton().playAnimation(
      {.animation = "achievementidle", .onComplete = bound(&claimAnim::pulse)});
}

// Each completed animation starts a two-second pause that ends in another call of this method, so
// the cycle has no end of its own.
void claimAnim::pulse() {
  skeleton().playAnimation(
      {.animation = "achievementclaim",
       .onComplete = bound([this] { after(kClaimPause, &claimAnim::pulse); })});
}

}  // namespace quibbel
