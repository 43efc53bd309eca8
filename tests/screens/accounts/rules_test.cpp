/*
 * Checks the text rules for signing up, choosing a name and showing levels, with tables of inputs
 * and no server or screen. For the hints and messages, an empty result means that the text is
 * accepted.
 */
#include "screens/menu/account/rules.h"

#include <gtest/gtest.h>

namespace quibbel::account {
namespace {

TEST(SignUpRules, CountCharactersAndNameTheFirstFault) {
  for (const auto* good : {"a@b.", "mia@example.org"}) EXPECT_EQ(emailHint(good), "") << good;
  // In turn: nothing at all, nothing between the at sign and the dot, no dot, two at signs, and no
  // at sign.
  for (const auto* bad : {"", "a@.", "a@bc", "a@@b.c", "ab.cd"})
    EXPECT_NE(emailHint(bad), "") << bad;

  EXPECT_EQ(userNameHint("a-B_9"), "");
  // These are 16 characters but 48 bytes in UTF-8, so counting bytes would refuse them.
  EXPECT_EQ(userNameHint("一二三四五六七八九十一二三四五六"), "");
  // The dot is both a 17th character and a forbidden one; the length is reported first.
  EXPECT_EQ(userNameHint("一二三四五六七八九十一二三四五六."), kLongNameHint);
  // A lone continuation byte starts no character, so the name counts as empty.
  EXPECT_EQ(userNameHint("\x80"), kNoNameHint);
  for (const auto* bad : {"a.b", "a b"}) EXPECT_EQ(userNameHint(bad), kNameCharactersHint);

  EXPECT_EQ(passwordHint("密"), kShortPasswordHint);
  EXPECT_EQ(passwordHint("密 "), "");
  EXPECT_EQ(passwordHint(std::string(16, 'x')), "");
  EXPECT_EQ(passwordHint(std::string(17, 'x')), kLongPasswordHint);
}

TEST(ChosenName, FollowsTheDisplayLanguage) {
  constexpr std::string_view kFromFour = " Username should be of length 4 to 16 characters ";
  constexpr std::string_view kFromOne = " Username should be of length 1 to 16 characters ";
  // The least length is 4 in English and German but 1 in Japanese and Chinese. "Jör" has three
  // characters in four bytes and is still too short.
  const std::array<std::string_view, 3> cases[] = {
      {"en", "abc", kFromFour},       {"en", "._-.", ""},   {"en", "a b", kBadCharacters},
      {"en", "café", kBadCharacters}, {"de", "Jörg", ""},   {"de", "Jör", kFromFour},
      {"ja", "", kFromOne},           {"zh", "", kFromOne}, {"zh", "a", ""},
      {"zh", "小雨", kBadCharacters}};
  for (const auto& [language, name, message] : cases) {
    EXPECT_EQ(chosenNameMessage(name, language), message) << language << ' ' << name;
  }
}

TEST(ProgressChoice, LaysTheLevelsOutByLanguage) {
  const std::array<std::string_view, 2> cases[] = {
      {"en", "     lvl 9\n              lvl 2"},
      {"zh", "lvl 9                                                lvl 2"},
      {"ja", "     9\n2"},
      {"de", "lvl 9\n                               lvl 2"}};
  for (const auto& [language, text] : cases) EXPECT_EQ(levelsText(language, 9, 2), text);
}

}  // namespace
}  // namespace quibbel::account
