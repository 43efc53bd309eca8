/*
 * Checks the engine's string helpers on UTF-8 text, where positions and lengths count characters
 * and not bytes.
 */
#include "engine/base/strings.h"

#include <gmock/gmock.h>

namespace quibbel::test {
namespace {

using testing::ElementsAre;

TEST(Strings, CountCharactersAndSkipStrayBytes) {
  EXPECT_EQ(textLength("aécde"), 5);
  EXPECT_EQ(textLength("你好"), 2);
  // 0xC0, 0xC1 and 0xF5 to 0xFF lead nothing, and neither does a continuation byte alone.
  EXPECT_EQ(textLength("\xC0\xC1\xF5\xFF\x80|"), 1);
  EXPECT_EQ(textLength("a\x80\x80"), 1);
  EXPECT_EQ(textLength(""), 0);
}

TEST(Strings, CutByCharactersFromEitherEnd) {
  const std::string_view word = "aécde";
  struct Case {
    int i;
    int j;
    std::string_view expected;
  };
  // Positions start at 1 and include both ends, and -1 is the last character. A start too far left
  // is pulled in, so -10 to 1 gives "a", but an end of -6 falls before the first of five
  // characters and leaves nothing.
  for (const auto& [i, j, expected] :
       {Case{2, 3, "éc"}, Case{-3, -1, "cde"}, Case{1, -1, word}, Case{2, 10, "écde"},
        Case{6, 7, ""}, Case{-10, 1, "a"}, Case{3, 2, ""}, Case{1, -6, ""}}) {
    EXPECT_EQ(sub(word, i, j), expected) << i << " to " << j;
  }
  EXPECT_EQ(sub("abc", 2), "bc");
}

TEST(Strings, SplitKeepsEmptyPiecesAndTrimDropsOnlyTheEnds) {
  // Three separators make four pieces, even where nothing lies between them.
  EXPECT_THAT(splitString("a__b_", '_'), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(splitString("plain", '/'), ElementsAre("plain"));
  EXPECT_THAT(splitString("", '.'), ElementsAre(""));
  EXPECT_EQ(all_trim(" \t\r\n\v\fa b\f\v\n"), "a b");
  EXPECT_EQ(all_trim(" \t "), "");
}

}  // namespace
}  // namespace quibbel::test
