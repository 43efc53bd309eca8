// A real-time game among the players of a world, for tests and the gallery.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/game/game_params.h"
#include "tests/support/world.h"

namespace quibbel {
class gameClass;
}

namespace quibbel::test {

class Match {
 public:
  /// Seats the players in one room, in the order in which they will draw, and waits for the game.
  Match(World& world, std::vector<Player*> players);

  /// Lets the next drawer take the free word, and waits until every player's turn has begun.
  void startTurn();
  /// The word of the running turn, in English and as `player` would type it.
  std::string word() const;
  std::string wordFor(const Player& player) const;

  /// Opens a game screen that no game on the server stands behind.
  static std::shared_ptr<gameClass> stage(World& world, Player& player, gameParams params = {});
  static std::shared_ptr<gameClass> gameOf(const Player& player);
  static void guess(Player& player, const std::string& text);
  /// Drags through points that are given from the centre of the player's canvas.
  static void draw(Player& player, std::vector<Point> points);

 private:
  World& world_;
  std::vector<Player*> players_;
};

}  // namespace quibbel::test
