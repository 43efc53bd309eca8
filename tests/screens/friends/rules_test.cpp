/*
 * Tests two rules of the social screens without a world or players: how chat text is broken into
 * lines, and which rows the friends list shows in which order.
 */
#include <gtest/gtest.h>

#include "screens/social/chat/text_wrap.h"
#include "screens/social/friends/listing.h"

namespace quibbel::test {
namespace {

std::string repeated(const std::string& piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

TEST(TextWrap, BreaksAtBlanksOrCutsATextWithoutThem) {
  const std::string line = repeated("画", 30);
  const std::string word(35, 'w');
  // A line holds 30 characters: the sentence of 31 breaks at its last blank and that of 30 stays
  // whole. A long word between blanks is left uncut, while a text without blanks is cut. Of 250
  // characters 200 remain, six lines of 30 and one of 20.
  const std::pair<std::string, std::string> cases[] = {
      {"  kept  as it is ", "kept  as it is"},
      {"this line has thirty letters, a", "this line has thirty letters,\na"},
      {"this line has thirty letters a", "this line has thirty letters a"},
      {word + " x   " + word, word + "\nx\n" + word},
      {repeated("画", 45), line + "\n" + repeated("画", 15)},
      {repeated("画", 250), repeated(line + "\n", 6) + repeated("画", 20)},
      {"", ""}};
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(textWrap(text), wrapped);
  // The prefixes count towards the width of 6: "  cc dd" would need 7.
  EXPECT_EQ(textWrap("aa bb cc dd", 6, "  ", ">"), ">aa bb\n  cc\n  dd");
}

/// Requests are marked "?" and suggestions "+".
std::string rowsFor(const friendsListParams& params) {
  const FriendLists lists{.friends = {{"1", "Anna"}, {"2", "HANNES"}, {"3", "B.o"}, {"4", ""}},
                          .pending = {{"5", "Zed"}}};
  std::string rows;
  // The recent friends include one who is no longer a friend and has to be passed over.
  for (const social::Listing& row : social::listPlayers(lists, {"3", "gone", "2"}, params)) {
    if (row.kind == social::RowKind::request) rows += '?';
    if (row.kind == social::RowKind::suggestion) rows += '+';
    rows += row.entry.uid + ' ';
  }
  return rows;
}

TEST(Listing, OrdersRequestsFriendsAndFoundPlayers) {
  const std::vector<FriendEntry> found = {{"2"}, {"5"}, {"6"}};
  // Without a search the request leads, the recent friends follow, and found players are ignored.
  EXPECT_EQ(rowsFor({.serverData = found}), "?5 3 2 1 4 ");
  EXPECT_EQ(rowsFor({.searchText = " "}), "1 2 3 4 ");
  // Case and leading blanks do not matter, so HANNES matches too, and being listed already he is
  // not suggested again.
  EXPECT_EQ(rowsFor({.searchText = "  ann", .serverData = found}), "1 2 +5 +6 ");
  // The dot stands for itself and matches no other character.
  EXPECT_EQ(rowsFor({.searchText = "."}), "3 ");
  EXPECT_EQ(rowsFor({.searchText = "z", .serverData = found}), "?5 +2 +5 +6 ");
}

}  // namespace
}  // namespace quibbel::test
