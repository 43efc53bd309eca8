// The bubble that points a player to the hint button or to the extend-time button for two seconds.
#pragma once

#include "ui/effects/effect.h"

namespace quibbel {

/// The hint tip with `hint`, and otherwise the time tip.
class tipsAnim : public Effect {
 public:
  static std::shared_ptr<tipsAnim> getInstance(Config& config);
  tipsAnim(Config& config, const effectParams& params = {});

  void removeAnim() { close(); }

 private:
  void addHintText();
  void addTimeText();
  double fontSize() const;
};

}  // namespace quibbel
