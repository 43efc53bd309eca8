// The big Quick Game button, with the shine that keeps sweeping across it.
#pragma once

#include "screens/hub/game_list.h"

namespace quibbel::hub {

struct QuickGameButtonParams {
  Group parent;
  Point at;
  double fontSize = 105;
  /// Runs only while the hub's gate is open.
  Callback onRelease;
};

/// The button becomes the hub's `quickGameBtn`.
void addQuickGameButton(gameList& hub, const QuickGameButtonParams& params);

}  // namespace quibbel::hub
