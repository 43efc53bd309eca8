// A tour plays through one area of the game and stops at each screen and notable state. The gallery
// takes a picture there, and the benchmark measures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/bitmap.h"
#include "tests/support/world.h"

namespace quibbel::gallery {

class Tour {
 public:
  virtual ~Tour() = default;

  /// Lets `settle` milliseconds pass, and stops at what the player sees.
  void shoot(test::Player& player, const std::string& name, double settle = 400) {
    world.advance(settle);
    stopAt(player, name);
  }
  /// Offers a picture that is not a screen.
  virtual void add(const std::string& /*name*/, const Bitmap& /*picture*/) {}

  /// Its devices have the language and the shape that the gallery was asked for.
  test::World world;

 private:
  virtual void stopAt(test::Player& player, const std::string& name) = 0;
};

}  // namespace quibbel::gallery
