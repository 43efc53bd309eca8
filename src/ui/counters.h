// Numbers on screen: the count-up of a reward, and the badge that shows how much is waiting.
#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/time/owner.h"
#include "ui/texture_manager.h"

namespace quibbel {

/// Counts `text` from the number it shows up to `target`, in at most 30 ticks of 50 ms. A target
/// that is not higher shows on the first tick. The count ends silently when `owner` closes.
Timer countUp(Owner& owner, const Text& text, int target, Callback onComplete = {});

struct CountBadgeParams {
  Texture sheet;
  std::string frame;
  Point at;
  double fontSize = 40;
  int count = 0;
};

/// A number on a small picture, hidden while there is nothing to count.
class CountBadge : public Group {
 public:
  CountBadge() = default;
  CountBadge(Config& config, const Group& parent, const CountBadgeParams& params);

  void setCount(int count) const;

 private:
  Text number_;
};

}  // namespace quibbel
