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

  /// A badge that shows wobbles; showing it again starts the wobble afresh.
  void setShown(bool shown);

 private:
  void showNotAnim(std::size_t step);

  Image image_;
  Transition motion_;
};

}  // namespace quibbel::hub
