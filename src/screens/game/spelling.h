// The rules of a word that is being guessed: its slots, its hint limit and its letter tiles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace quibbel::game {

/// The text in capitals, accented Latin letters included. Each character stays one character.
std::string capitals(std::string_view text);
std::string withoutBlanks(std::string_view text);

/// How many letters of this English word a guesser may buy.
int hintLimit(std::string_view word);

/// What a guesser knows of a word: a slot for each character, hidden until it is revealed.
class WordSlots {
 public:
  explicit WordSlots(std::string_view word);

  /// `position` counts from 0; one outside the word changes nothing.
  void reveal(int position, std::string text);
  std::string joined() const;

 private:
  std::vector<std::string> arr_;
};

struct TileLetter {
  /// In capitals; empty on an empty tile.
  std::string char_;
  /// A hint letter, which typing neither replaces nor deletes.
  bool hintChar = false;
};

/// The letters on the tiles of a turn-based word, one tile for each character but the blanks.
class TileRow {
 public:
  explicit TileRow(std::string_view word);

  /// Spreads the text over the tiles, around the hint letters; later tiles keep what they show.
  /// Answers the letters up to the first tile that it leaves out.
  std::string fill(std::string_view typed);
  /// Empties the tiles that `typed` no longer reaches.
  void cutTo(std::string_view typed);
  /// `position` counts the word's characters from 0, blanks included.
  void placeHint(int position, std::string_view letter);
  /// Shows the whole word, or nothing.
  void showWord(bool shown);

  /// The word as `fill` answers it when it is spelt right.
  const std::string& target() const { return target_; }
  const std::vector<TileLetter>& letters() const { return letters_; }
  /// The tile that the next letter goes to.
  std::optional<std::size_t> next() const;

 private:
  std::vector<std::string> merged(std::string_view typed) const;

  std::string word_;
  std::string target_;
  std::vector<TileLetter> letters_;
  std::size_t reached_ = 0;
};

/// Where the tiles of `word` lie, from the centre of the top bar. `full` is a tile's usual size;
/// those of a long word shrink, as far as it takes to keep a row within `room`.
std::vector<Rect> tilePlaces(std::string_view word, Size full, double room);

}  // namespace quibbel::game
