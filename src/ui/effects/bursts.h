// The one-second bursts over buttons and counters, and the highlight of a Claim button.
#pragma once

#include "ui/effects/effect.h"

namespace quibbel {

/// Removes itself after a second.
class Burst : public Effect {
 protected:
  Burst(Config& config, const effectParams& params, const Look& look);
};

/// The press of the hint button or, with `extendTime`, of the extend-time button. It always blocks
/// touches.
class buttonEffectAnim : public Burst {
 public:
  buttonEffectAnim(Config& config, const effectParams& params = {});
};

class coinFillAnim : public Burst {
 public:
  coinFillAnim(Config& config, const effectParams& params = {});
};

/// A heart that fills with `heartFill`, and otherwise breaks.
class heartAnim : public Burst {
 public:
  heartAnim(Config& config, const effectParams& params = {});
};

/// The last of `collectCoin`, `collectTrophy`, `collectHearts` and `heartLose` that is set; coins
/// when none is.
class rewardCollectAnim : public Burst {
 public:
  rewardCollectAnim(Config& config, const effectParams& params = {});
};

/// Pulses every few seconds until it, or its parent, is removed.
class claimAnim : public Effect {
 public:
  claimAnim(Config& config, const effectParams& params = {});

 private:
  void pulse();
};

}  // namespace quibbel
