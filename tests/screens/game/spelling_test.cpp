/*
 * Checks the spelling rules without a server or a screen: the hint limit of a word, the line of
 * slots that hints fill, and the row of tiles that typing fills. Text goes in as typed, in either
 * case, and the row is compared by its target or by the letters its tiles show. The words mix
 * umlauts, Chinese characters, a hyphen and blanks, so positions must count characters and not
 * bytes.
 */
#include "screens/game/spelling.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace quibbel::game {
namespace {

std::string shown(const TileRow& row) {
  std::string text;
  for (const TileLetter& tile : row.letters()) text += tile.char_.empty() ? "." : tile.char_;
  return text;
}

TEST(Spelling, TheHintLimitGrowsWithTheWord) {
  for (const auto& [word, limit] : {std::pair("ox", 0),
                                    {"bär", 2},
                                    {"house", 3},
                                    {"rocket", 4},
                                    {"umbrella", 5},
                                    {"ice cream", 6},
                                    {"vacuum cleaner", 6}}) {
    EXPECT_EQ(hintLimit(word), limit) << word;
  }
}

TEST(Spelling, SlotsKeepBlanksAndIgnoreLettersOutsideTheWord) {
  WordSlots slots("ö ab");
  // The blank holds position 1, so a and b are at 2 and 3, and position 4 is already past the end.
  slots.reveal(0, capitals("ö"));
  slots.reveal(4, "X");
  slots.reveal(-1, "X");
  EXPECT_EQ(slots.joined(), "Ö  _ _ ");
}

TEST(Spelling, EveryWordHasATileForEachLetterOnScreenAndCanBeSolved) {
  constexpr double kRoom = 1000;
  for (const std::string word : {"cat", "ice cream", "Käse", "t-shirt", "T恤", "冰淇淋",
                                 "hot air balloon", "Schlittschuhläuferin", "vacuum cleaner"}) {
    TileRow row(word);
    EXPECT_EQ(row.fill(capitals(word)), row.target()) << word;
    // The surplus x finds no free tile and is dropped.
    EXPECT_EQ(row.fill(withoutBlanks(word) + "x"), row.target()) << word;
    EXPECT_FALSE(row.next()) << word;

    const std::vector<Rect> places = tilePlaces(word, {120, 104}, kRoom);
    ASSERT_EQ(std::ssize(places), textLength(withoutBlanks(word))) << word;
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_LE(std::abs(places[i].centre().x) + places[i].width / 2, kRoom / 2 + 0.01) << word;
      EXPECT_TRUE(i == 0 || places[i].intersected(places[i - 1]).empty()) << word;
    }
  }
}

TEST(Spelling, TypingFlowsAroundHintLetters) {
  TileRow row("ab cde");
  row.placeHint(1, "b");
  // Hint positions count the blank, tiles do not: position 5 of the word is the fifth and last
  // tile.
  row.placeHint(5, "e");
  EXPECT_EQ(shown(row), ".B..E");
  // The result runs on through the hint that follows the typed letter, so one key gives AB and the
  // next free tile is 2.
  EXPECT_EQ(row.fill("a"), "AB");
  EXPECT_EQ(row.next(), 2U);
  EXPECT_EQ(row.fill("acd"), row.target());
  row.cutTo("ac");
  EXPECT_EQ(shown(row), "ABC.E");
  row.cutTo("");
  EXPECT_EQ(shown(row), ".B..E");
  EXPECT_EQ(row.next(), 0U);
}

}  // namespace
}  // namespace quibbel::game
