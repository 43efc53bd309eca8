// The card under Quick Game on which the daily reward is claimed.
#pragma once

#include "core/screen.h"

namespace quibbel::hub {

class CollectCard : public Screen {
 public:
  /// `onClaimed` runs when the reward has been granted and stored. A refusal leaves the card as it
  /// is, to be tried again.
  CollectCard(Config& config, const Group& parent, Rect area, Callback onClaimed);

 private:
  void claim();

  Callback onClaimed_;
};

}  // namespace quibbel::hub
