// Plays a real-time game on through taps and typing, and sets up game screens without a room.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/game/game_records.h"
#include "tests/support/world.h"

namespace quibbel {
class gameClass;
}

namespace quibbel::test {

/// Taps without waiting, for what may be about to go.
void tapIfSeen(Player& player, const std::string& label);

/// Until `done` holds, drawers take the free word and draw, and the first guesser types the word.
void playUntil(World& world, const std::vector<Player*>& players,
               const std::function<bool()>& done);
/// Plays until the first player has the final board.
void playToTheEnd(World& world, const std::vector<Player*>& players);
/// Goes through the reward screen and the shop, and waits for the main-menu scene.
void leaveResults(Player& player);

/// The player's own row first, and then those of five others, three of them registered.
std::vector<ScoreRow> sampleScores(Player& player, const std::vector<int>& scores);
/// A game screen of these players that the server knows nothing of.
gameClass& stageGame(Player& player, const std::vector<ScoreRow>& scores, bool isInParty = false);

}  // namespace quibbel::test
