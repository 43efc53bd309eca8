/*
 * Plays a turn-based game through the visible controls. A drawing turn goes from the list through
 * startRandomGame, beginDrawing and drawKite to sendDrawing, while a guessing turn needs solve and
 * then leaveResult. A turn counts as left once Match::gameOf finds no game.
 */
#include "tests/support/duel.h"

#include "screens/game/game_class.h"
#include "screens/game/round.h"
#include "tests/support/match.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {

void openTurnList(Player& player) {
  openHub(player);
  player.tap("Turn Based");
  player.waitFor("Start New Game");
}

void startRandomGame(Player& player) {
  player.tap("Start New Game");
  player.tap("gamewithrandomup");
}

void beginDrawing(Player& player) {
  player.tap("textbase");
  player.tap("Tap to Draw!");
}

void drawKite(Player& player) {
  player.tap("colour02");
  // The outline starts and ends at (0, -250), so it closes. The tail starts at its opposite
  // corner, (0, 190), in another colour.
  Match::draw(player, {{0, -250}, {210, -70}, {0, 190}, {-210, -70}, {0, -250}, {0, -250}});
  player.tap("colour03");
  Match::draw(player, {{0, 190}, {-60, 260}, {40, 320}, {-70, 390}, {-70, 390}});
}

void sendDrawing(Player& player) {
  player.tap("sendup");
  player.tap("Send");
  player.tap("Okay");
  passOffer(player);
}

void passOffer(Player& player) {
  const auto isOver = [&] { return Match::gameOf(player) == nullptr; };
  // The offer may not come, so this waits for whichever happens first and taps only while the game
  // is still there.
  player.waitUntil("an offer or the menu", [&] { return isOver() || player.sees("closeadup"); });
  if (!isOver()) player.tap("closeadup");
  player.waitUntil("the menu", isOver);
}

// Needs a game with a running round, as neither pointer is checked.
std::string wordOfTurn(Player& player) { return Match::gameOf(player)->round()->setup().word; }

void solve(Player& player) {
  player.type(wordOfTurn(player));
  player.waitFor("YOU EARNED:");
}

void leaveResult(Player& player) {
  player.tap("Continue");
  player.waitUntil("the menu", [&] { return Match::gameOf(player) == nullptr; });
}

}  // namespace quibbel::test
