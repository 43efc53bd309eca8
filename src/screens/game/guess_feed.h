// The last five guesses, hints and time extensions of a turn, the newest at the top.
#pragma once

#include <deque>

#include "core/screen.h"
#include "screens/game/game_params.h"

namespace quibbel::game {

class GuessFeed : public Screen {
 public:
  static constexpr int kLines = 5;
  static constexpr double kLineHeight = 56;

  /// The lines run down from `topLeft`.
  GuessFeed(Config& config, const Group& parent, Point topLeft, double width);

  void guessed(const guessLine& line);

 private:
  struct Entry;
  Entry entryFor(const guessLine& line) const;
  Group newLine(const Entry& entry) const;

  double width_;
  std::deque<Group> lines_;
};

}  // namespace quibbel::game
