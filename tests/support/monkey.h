// Plays at random: taps, drags, types, presses back, minimises, and loses the connection.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "tests/support/world.h"

namespace quibbel::test {

class Monkey {
 public:
  Monkey(World& world, Player& player, std::uint64_t seed);

  void act();
  /// Calms down and finds the way back to the main menu. Throws when there is none.
  void goHome();

 private:
  void tapSomething();
  void scribble();
  void typeSomething();
  void minimiseForAWhile();
  void goOfflineForAWhile();
  void changeAdOutcome();
  void restartIfEnded();
  bool isHome() const;
  Point anywhere();

  World& world_;
  Player& player_;
  Random random_;
};

/// Lets a monkey loose on each of several clients, for `actions` actions in all.
void runMonkeys(World& world, const std::vector<Player*>& players, std::uint64_t seed, int actions);

/// A guest, and three registered players who are friends, in four languages and on three platforms.
std::vector<Player*> addMixedCompany(World& world);

}  // namespace quibbel::test
