// The steps of a turn-based game as a player takes them, for tests and the gallery.
#pragma once

#include <string>

#include "tests/support/world.h"

namespace quibbel::test {

/// From the main menu.
void openTurnList(Player& player);
/// From the list, as far as the versus screen.
void startRandomGame(Player& player);
/// Waits for the word choice, takes the easy word and starts to draw.
void beginDrawing(Player& player);
void drawKite(Player& player);
/// Sends the drawing, and returns to the list.
void sendDrawing(Player& player);
/// Declines what is offered after a sent drawing, if anything is.
void passOffer(Player& player);
/// The word of the open turn, as the player would type it.
std::string wordOfTurn(Player& player);
/// Types that word, and waits for the result.
void solve(Player& player);
/// Waits for the result to end, and leaves it.
void leaveResult(Player& player);

}  // namespace quibbel::test
