// The small menu behind the profile's Settings button, and its list of blocked players.
#pragma once

#include <optional>

#include "screens/popups/popupui_class.h"

namespace quibbel {

/// Where the button stands that the menu hangs from.
struct settingPopupParams {
  std::optional<double> x;
  std::optional<double> y;
};

/// A touch outside closes the menu, and leaves the pop-up object current.
void popup_setting(popupuiClass& popup, const settingPopupParams& params = {});

/// Draws into `group`, or else at the top level, in place of a list that is still open.
void blockedPlayersPopup(Config& config, const Group& group = {});

}  // namespace quibbel
