// The ways into the screens that no control of this edition opens.
#pragma once

#include <memory>

#include "screens/rewards/seasonal_tracks.h"
#include "screens/shop/shop_class.h"
#include "tests/support/player.h"

namespace quibbel::test {

/// Switches to another flow language, and presses Play.
void openLegacyHub(Player& player);
/// Slides the older shop up over the hub.
std::shared_ptr<shopClass> openOlderShop(Player& player, shopClass::Tab tab);
/// Switches the season's event on, and builds its track over a board at the bottom of the screen.
std::shared_ptr<SeasonalTrack> openTrack(Player& player, Season season, EventProgress stored,
                                         const Callback& gotoLobby = {},
                                         const Callback& gotoLoading = {});

}  // namespace quibbel::test
