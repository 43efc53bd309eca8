/*
 * Taps a player's way from the main menu to the hub, a lobby and a running game. openHub and
 * openDailyReward share pressPlay and differ in the button they then wait for; joinLobby starts
 * from openHub, and playQuickGame from joinLobby.
 */
#include "tests/support/quick_game.h"

#include "core/config.h"
#include "core/scene_names.h"
#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "screens/rewards/daily_claim.h"

namespace quibbel::test {
namespace {

void pressPlay(Player& player) {
  player.profile().setDirectToGameFirstTime(false);
  // A reward that the server has ready is due only from the next second on.
  player.waitUntil("the next second", [&] { return secondsToDailyReward(player.config()) != 0; });
  const auto hub = gameList::getInstance(player.config());
  // A hub that is already showing is left as it is, so openHub can be called again.
  if (!hub || !hub->group().isVisible()) player.tap("playup");
}

}  // namespace

void openHub(Player& player) {
  pressPlay(player);
  player.waitFor("homeup");
}

void openDailyReward(Player& player) {
  pressPlay(player);
  player.waitFor("resignup");
}

void joinLobby(Player& player) {
  openHub(player);
  if (!gameList::getInstance(player.config())->realTime()) player.tap("Realtime");
  player.tap("quickgameup");
  if (player.profile().getHintsRealTimeRewardAd()) player.tap("continuenohintsup");
  // The server is asked, since a tap alone does not prove a seat.
  player.waitUntil("a seat in a room", [&] { return player.isSeated(); });
}

void waitForGameScene(Player& player) {
  player.waitUntil("the game scene", [&] { return player.scene() == GAME_SCENE; });
}

void playQuickGame(Player& player) {
  joinLobby(player);
  waitForGameScene(player);
}

}  // namespace quibbel::test
