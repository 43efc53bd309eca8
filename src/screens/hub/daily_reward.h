// The hub's badge of the daily reward: a gift that waits over the countdown, or that jumps for
// attention and opens the reward's card.
#pragma once

#include <memory>
#include <string>

#include "engine/text/text.h"
#include "ui/effects/effect.h"

namespace quibbel {

class dailyReward : public Effect {
 public:
  /// Takes the place of the live badge.
  static std::shared_ptr<dailyReward> new_(Config& config, const effectParams& params,
                                           bool rewardAvailable = false);
  static std::shared_ptr<dailyReward> getInstance(Config& config);
  dailyReward(Config& config, const effectParams& params, bool rewardAvailable);

 private:
  /// Where the skeleton holds the tag on which the caption is written.
  struct Tag {
    double drop = 0;
    double height = 0;
  };

  void showWaiting(bool afterClaim);
  void showAvailable();
  void setCaption(const std::string& text, Tag tag, double scale);
  void openCard();
  void onClaimed();

  Text caption_;
  DisplayObject tapArea_;
};

}  // namespace quibbel
