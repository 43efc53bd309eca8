/*
 * Brings a player to the older hub, the older shop or a seasonal track by calling the screens' own
 * classes where taps do not lead. The shop and the track are returned, so that a test can go on
 * working with them.
 */
#include "tests/support/dormant.h"

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "screens/backdrop.h"
#include "screens/hub/leaderboard.h"
#include "screens/menu/entry.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {

void openLegacyHub(Player& player) {
  // Must come before the press, which is what opens the hub for this language.
  player.config().globals.lang = "zh";
  entry::getInstance(player.config())->playBtnFunc();
}

std::shared_ptr<shopClass> openOlderShop(Player& player, shopClass::Tab tab) {
  openHub(player);
  Config& config = player.config();
  auto shop = shopClass::create(config, {.group = entry::getInstance(config)->group()});
  shop->slideIn();
  shop->createButtons({.id = tab});
  // The sheet has finished sliding in when its group reaches y 0; before that, its controls are
  // still moving.
  player.waitUntil("the sheet", [shop] { return shop->group().y() == 0; });
  return shop;
}

std::shared_ptr<SeasonalTrack> openTrack(Player& player, Season season, EventProgress stored,
                                         const Callback& gotoLobby, const Callback& gotoLoading) {
  Config& config = player.config();
  // Backdrop, leaderboard base and track share this one group, in that order from back to front.
  const Group host = newGroup(player.engine().stage().root());
  newBackdrop(config, host);
  const trackParams params{.group = host, .leaderBoardArea = hub::addLeaderboardBase(config, host)};
  // Any season but Christmas gets the Halloween track. In both cases the event and its progress
  // are put in the profile before the track is made.
  if (season == Season::christmas) {
    player.profile().setChristmasEvent(true);
    player.profile().setChristmasDetails(stored);
    auto track = christmasClass::new_(config, params);
    track->createChristmas(gotoLobby, gotoLoading);
    return track;
  }
  player.profile().setHalloweenEvent(true);
  player.profile().setHalloweenDetails(stored);
  auto track = halloweenClass::new_(config, params);
  track->createHalloween(gotoLobby, gotoLoading);
  return track;
}

}  // namespace quibbel::test
