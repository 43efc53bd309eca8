// A tour plays through one area of the game and takes a picture of each screen and notable state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/bitmap.h"
#include "tests/support/world.h"

namespace quibbel::gallery {

struct Shot {
  std::string name;
  /// A small copy, for the contact sheet.
  std::shared_ptr<Bitmap> thumbnail;
};

class Tour {
 public:
  /// Pictures are written to files whose paths start with `prefix`.
  explicit Tour(std::string prefix) : prefix_(std::move(prefix)) {}

  /// Lets `settle` milliseconds pass, and takes a picture of what the player sees.
  void shoot(test::Player& player, const std::string& name, double settle = 400);
  void add(const std::string& name, const Bitmap& picture);
  void writeContactSheets() const;

  /// Its devices have the language and the shape that the gallery was asked for.
  test::World world;

 private:
  std::string prefix_;
  std::vector<Shot> shots_;
};

}  // namespace quibbel::gallery
