// The word in the top bar of a real-time turn: whole for the drawer, and as slots for the guessers.
#pragma once

#include <string>

#include "core/screen.h"
#include "engine/text/text.h"
#include "screens/game/round_setup.h"
#include "screens/game/spelling.h"

namespace quibbel::game {

class WordLine : public Screen {
 public:
  WordLine(Config& config, const RoundSetup& setup);

  /// Writes `text` into the slot at `position`, counted from 0. A row of pictures stays as it is.
  void reveal(int position, std::string text);
  /// Shows the word large on the canvas first, and lets it fly to its place.
  void flyIn();

 private:
  void addPictureLine(const RoundSetup& setup);

  std::string word_;
  WordSlots slots_;
  Point place_;
  DisplayObject word_to_guess_;
  /// The line, when it is a guesser's plain text.
  Text slotText_;
};

}  // namespace quibbel::game
