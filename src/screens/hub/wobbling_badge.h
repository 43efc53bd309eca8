// The "!" at the corner of a button that has something waiting behind it.
#pragma once

#include <cstddef>

#include "core/screen.h"
#include "engine/scene/image.h"

namespace quibbel::hub {

class WobblingBadge : public Component {
 public:
  /// It starts hidden.
  WobblingBadge(Config& config, Owner& leader, const Group& parent, Point at);

  /// Shows the badge, and starts its wobble afresh.
  void showNotAnim();
  void hide();

 private:
  void wobble(std::size_t step);

  Image image_;
  Transition motion_;
};

}  // namespace quibbel::hub
