/*
 * Works out what a guesser sees of a word: underscores that hints replace, letter tiles that
 * typing fills, and where those tiles lie on the top bar. Words are split into characters and not
 * bytes, and blanks get no tile, so a position in the word and the index of a tile can differ.
 * TileRow keeps one cursor, reached_, which fill sets and from which cutTo and next go on.
 */
#include "screens/game/spelling.h"

#include <algorithm>
#include <numeric>

#include "engine/base/strings.h"

namespace quibbel::game {
namespace {

constexpr double kTileGap = 5;
constexpr double kWordGap = 30;
constexpr double kLowTileShare = 0.7;
constexpr double kShrinkPerTile = 3.4;
constexpr int kLongWord = 8;
constexpr int kLongestSingleRow = 11;

bool isBlank(std::string_view character) {
  return all_trim(character).empty() || character == "\u3000";
}

/// The lengths of the parts between the blanks.
std::vector<int> groupLengths(std::string_view word) {
  std::vector<int> groups{0};
  for (const std::string_view character : characters(word)) {
    if (isBlank(character)) {
      groups.push_back(0);
    } else {
      ++groups.back();
    }
  }
  // Leading, trailing and doubled blanks leave groups of length 0, which would widen a row by a
  // word gap for nothing. An empty word ends with no group at all.
  std::erase(groups, 0);
  return groups;
}

int tileCount(const std::vector<int>& groups) {
  return std::accumulate(groups.begin(), groups.end(), 0);
}

// Needs at least one tile, because the width is divided by the count. For lengths {3, 5} the gaps
// take 7 * 5 + 30 = 65, and the tiles narrow if they do not fit into the rest of the room.
void addRow(std::vector<Rect>& places, const std::vector<int>& groups, Size tile, double y,
            double room) {
  const int count = tileCount(groups);
  const double gaps = (count - 1) * kTileGap + (std::ssize(groups) - 1) * kWordGap;
  tile.width = std::min(tile.width, (room - gaps) / count);
  double x = -(count * tile.width + gaps) / 2 + tile.width / 2;
  for (const int length : groups) {
    for (int i = 0; i < length; ++i, x += tile.width + kTileGap) {
      places.push_back(Rect::around({x, y}, tile));
    }
    x += kWordGap;
  }
}

}  // namespace

std::string capitals(std::string_view text) {
  std::string result = upperCase(text);
  // In UTF-8 the small letters from à to þ lie 0x20 above their capitals; ÷ lies among them.
  for (std::size_t i = 1; i < result.size(); ++i) {
    const auto byte = static_cast<unsigned char>(result[i]);
    // ÿ (0xBF) stays as it is, since its capital lies outside this block.
    if (result[i - 1] == '\xC3' && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7) {
      result[i] = static_cast<char>(byte - 0x20);
    }
  }
  return result;
}

std::string withoutBlanks(std::string_view text) {
  std::string result;
  for (const std::string_view character : characters(text)) {
    if (!isBlank(character)) result += character;
  }
  return result;
}

int hintLimit(std::string_view word) {
  // Indexed by length, with 9 and more sharing the last entry: length 4 allows 3 hints, length 12
  // allows 6.
  constexpr int kByLength[] = {0, 0, 0, 2, 3, 3, 4, 5, 5, 6};
  return kByLength[std::min<int>(textLength(word), std::ssize(kByLength) - 1)];
}

WordSlots::WordSlots(std::string_view word) {
  for (const std::string_view character : characters(word)) {
    arr_.emplace_back(isBlank(character) ? "  " : "_ ");
  }
}

void WordSlots::reveal(int position, std::string text) {
  if (position >= 0 && position < std::ssize(arr_)) arr_[position] = std::move(text);
}

std::string WordSlots::joined() const {
  return std::accumulate(arr_.begin(), arr_.end(), std::string());
}

TileRow::TileRow(std::string_view word)
    : word_(word), target_(capitals(withoutBlanks(word))), letters_(textLength(target_)) {}

std::vector<std::string> TileRow::merged(std::string_view typed) const {
  const std::string text = capitals(withoutBlanks(typed));
  const std::vector<std::string_view> entered = characters(text);
  auto next = entered.begin();
  std::vector<std::string> result;
  // A hint tile uses up no typed letter: with A fixed on the second of three tiles, typing "ct"
  // gives C, A, T, and typing "c" gives C, A. Letters beyond the last tile are dropped.
  for (const TileLetter& tile : letters_) {
    if (!tile.hintChar && next == entered.end()) break;
    result.emplace_back(tile.hintChar ? std::string_view(tile.char_) : *next++);
  }
  return result;
}

std::string TileRow::fill(std::string_view typed) {
  std::string entered;
  reached_ = 0;
  for (const std::string& letter : merged(typed)) {
    letters_[reached_++].char_ = letter;
    entered += letter;
  }
  return entered;
}

void TileRow::cutTo(std::string_view typed) {
  // A deletion in the middle of the text moves the letters after it.
  fill(typed);
  for (std::size_t i = reached_; i < letters_.size(); ++i) {
    if (!letters_[i].hintChar) letters_[i] = {};
  }
}

void TileRow::placeHint(int position, std::string_view letter) {
  if (position < 0 || position >= textLength(word_)) return;
  // Counts the characters up to the position without blanks: in "ice cream" position 4 gives "ice
  // c", four letters, so tile 3.
  const int tile = textLength(withoutBlanks(sub(word_, 1, position + 1))) - 1;
  if (tile >= 0) letters_[tile] = {.char_ = capitals(letter), .hintChar = true};
}

void TileRow::showWord(bool shown) {
  std::ranges::fill(letters_, TileLetter{});
  fill(shown ? target_ : "");
  // Puts the cursor past the end, so that next answers nothing, even for an emptied row.
  reached_ = letters_.size();
}

std::optional<std::size_t> TileRow::next() const {
  for (std::size_t i = reached_; i < letters_.size(); ++i) {
    if (!letters_[i].hintChar) return i;
  }
  return std::nullopt;
}

std::vector<Rect> tilePlaces(std::string_view word, Size full, double room) {
  const std::vector<int> groups = groupLengths(word);
  const int count = tileCount(groups);
  const auto low = [&](double shrink) {
    return Size{full.width - shrink, full.height * kLowTileShare};
  };
  std::vector<Rect> places;
  // The first word gets the upper row and the rest the lower one: "hot air balloon" splits into 3
  // and 10 tiles, whose widths lose 20 and 3.4 * 10 = 34.
  if (groups.size() > 1 && count > kLongestSingleRow) {
    const int upper = groups.front();
    const int lower = count - upper;
    const Size upperTile = low(upper > kLongWord ? kShrinkPerTile * upper : 20);
    const Size lowerTile = lower >= kLongWord ? low(kShrinkPerTile * lower) : upperTile;
    addRow(places, {upper}, upperTile, -1.05 * full.height, room);
    addRow(places, {groups.begin() + 1, groups.end()}, lowerTile, -20, room);
  } else if (count > 0) {
    // The cut stops growing at 12 tiles, 40.8 for a single word; "ice cream" with its 8 loses 27.2
    // + 1.9 = 29.1.
    const double shrink = kShrinkPerTile * std::min(count, 12) + (groups.size() > 1 ? 1.9 : 0);
    addRow(places, groups, count < kLongWord ? full : low(shrink), -full.height / 2, room);
  }
  return places;
}

}  // namespace quibbel::game
