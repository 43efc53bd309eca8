// The row of tiles on which the word of a turn-based turn is spelt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "engine/text/text.h"
#include "screens/game/round_setup.h"
#include "screens/game/spelling.h"

namespace quibbel::game {

/// What the tiles and the bar under them say of the entered word.
enum class Verdict { none, right, wrong };

class LetterTiles : public Screen {
 public:
  LetterTiles(Config& config, const RoundSetup& setup);

  /// Spreads the text over the tiles. Once they are full it answers whether they spell the word.
  Verdict fill(std::string_view typed);
  void cutTo(std::string_view typed);
  /// `position` counts the word's characters from 0.
  void placeHint(int position, std::string_view letter);
  void setVerdict(Verdict verdict);
  /// Shows the word on green tiles, or empty red ones.
  void showOutcome(bool guessed);

 private:
  struct letterTile {
    /// Lies on the empty tile and under the letter, in the colour of the tile's state.
    Image face;
    Text letter;
    Image yellow;
  };

  Verdict checkGuessedOrNot(const std::string& entered) const;
  const char* faceFor(const TileLetter& letter) const;
  void redraw();
  /// Marks the tile that the next letter fills, if there is one.
  void blinkBackground(std::optional<std::size_t> index);

  Texture atlas_;
  TileRow row_;
  std::vector<letterTile> wordBackGrounds_;
  Verdict verdict_ = Verdict::none;
  Transition blink_;
};

}  // namespace quibbel::game
