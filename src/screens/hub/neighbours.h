// The screens that open over the hub, as the hub, the lobby and the back key need them. Each call
// does nothing, or answers nothing, when its screen is not open.
#pragma once

#include <memory>

#include "screens/hub/game_list.h"

namespace quibbel {
class SlidingPanel;
}

namespace quibbel::hub {

/// The panel behind a tab, from its opening until it has slid away.
std::shared_ptr<SlidingPanel> panelOf(Config& config, Tab tab);
void removePrivateChat(Config& config);
void removeProfileScreen(Config& config);

}  // namespace quibbel::hub
