#include "screens/hub/wobbling_badge.h"

#include <iterator>

#include "ui/texture_manager.h"

namespace quibbel::hub {
namespace {

struct Pose {
  double time = 0;
  double scale = 1;
  double rotation = 0;
};

/// A swell, four swings and a pause.
constexpr Pose kWobble[] = {{100, 1.2},   {100}, {50, 1, -20}, {50}, {50, 1, 20}, {50},
                            {50, 1, -20}, {50},  {50, 1, 20},  {50}, {2000}};

}  // namespace

WobblingBadge::WobblingBadge(Config& config, Owner& leader, const Group& parent, Point at)
    : Component(config, leader),
      image_(textures()
                 .getTexture("gameSelection")
                 .newImageRect(parent, "freenotification", {.at = at})) {
  image_.setVisible(false);
}

void WobblingBadge::showNotAnim() {
  hide();
  image_.setVisible(true);
  wobble(0);
}

void WobblingBadge::hide() {
  motion_.cancel();
  image_.setRotation(0);
  image_.setScale(1);
  image_.setVisible(false);
}

void WobblingBadge::wobble(std::size_t step) {
  const Pose& pose = kWobble[step];
  motion_ =
      animate(image_, {.time = pose.time,
                       .scale = pose.scale,
                       .rotation = pose.rotation,
                       .onComplete = [this, step] { wobble((step + 1) % std::size(kWobble)); }});
}

}  // namespace quibbel::hub
