// The ways from the main menu to the hub, into a lobby and into a real-time game, played by taps.
#pragma once

#include "tests/support/player.h"

namespace quibbel::test {

/// Presses Play, unless the hub is showing. A new guest is not led into a first game.
void openHub(Player& player);
/// Presses Play for a player of group "B", whose hub opens under the daily-reward pop-up.
void openDailyReward(Player& player);
/// Presses Quick Game, declines the free hints, and waits until the server has seated the player.
void joinLobby(Player& player);
void waitForGameScene(Player& player);
/// Both of these. For several people in one game, let each join the lobby and then wait.
void playQuickGame(Player& player);

}  // namespace quibbel::test
