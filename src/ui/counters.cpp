/*
 * Drives numbers on screen: a timer that steps a text towards a target, and a badge that ties its
 * visibility to its count.
 */
#include "ui/counters.h"

#include <algorithm>
#include <cmath>

#include "engine/base/json.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr double kTickTime = 50;
constexpr double kMostTicks = 30;
constexpr double kBadgeNumberShare = 0.8;

}  // namespace

Timer countUp(Owner& owner, const Text& text, int target, Callback onComplete) {
  const double start = Json(text.text()).asInt();
  // At least 1, so the step is never 0 and the division below is sound. From 10 to 75 the distance
  // is 65, the step 3 and the count 22 ticks; the last would reach 76 and is held at 75.
  const double distance = std::max(target - start, 1.0);
  const double step = std::ceil(distance / kMostTicks);
  // The lambda is not mutable, so the running value lives behind a shared pointer that copies of
  // the lambda share.
  const auto tick = [=, value = std::make_shared<double>(start)] {
    *value = std::min<double>(*value + step, target);
    text.setText(std::to_string(static_cast<int>(*value)));
    if (*value == target) callIfSet(onComplete);
  };
  return owner.every(kTickTime, tick, static_cast<int>(std::ceil(distance / step)));
}

CountBadge::CountBadge(Config& config, const Group& parent, const CountBadgeParams& params)
    : Group(newGroup(parent, params.at)) {
  const Image base = params.sheet.newImageRect(*this, params.frame);
  number_ = newText(config, *this,
                    {.fontSize = params.fontSize, .maxWidth = base.width() * kBadgeNumberShare});
  setCount(params.count);
}

void CountBadge::setCount(int count) const {
  number_.setText(std::to_string(count));
  setVisible(count > 0);
}

}  // namespace quibbel
