/*
 * Checks the score and ad rules on plain values, without a world, a player or a screen.
 */
#include "screens/results/rules.h"

#include <gtest/gtest.h>

namespace quibbel::results {
namespace {

TEST(ScoreRules, OnlyATieWithTheLeaderPutsTheOwnRowFirst) {
  const std::vector<ScoreRow> scores = {{"a", 9}, {"b", 9}, {"c", 9}, {"d", 4}, {"e", 4}};
  // c shares the leader's 9 points and moves to the front, while the others keep their order. e
  // ties with d at 4, below the leader, so nothing moves.
  for (const auto& [own, expected] :
       {std::pair("c", "cabde"), {"a", "abcde"}, {"e", "abcde"}, {"absent", "abcde"}}) {
    std::string order;
    for (const ScoreRow& row : withOwnFirstOnTie(scores, own)) order += row.uid;
    EXPECT_EQ(order, expected) << own;
  }
}

TEST(ScoreRules, AdsBetweenRoundsWaitForTheSecondHalfOfAGame) {
  // The first board with an ad is half the players, rounded down, plus one: 5 / 2 + 1 = 3.
  for (const auto& [players, firstBoard] : {std::pair(3, 2), {4, 3}, {5, 3}, {6, 4}}) {
    EXPECT_FALSE(isAdRound(firstBoard - 1, players)) << players;
    EXPECT_TRUE(isAdRound(firstBoard, players)) << players;
  }
  EXPECT_FALSE(isAdRound(4, 2));
  EXPECT_EQ(roundLabel(1, 2), " 1/4");
}

TEST(ScoreRules, TheAdOnTheWayBackFollowsTheGamesCount) {
  EXPECT_TRUE((ReturnAdRule{true, 6, 5, 2}.isDue()));
  // Each case changes one value of the rule that was due, and a frequency of 0 means no ad.
  for (const ReturnAdRule& rule :
       {ReturnAdRule{false, 6, 5, 2}, {true, 4, 5, 2}, {true, 5, 5, 2}, {true, 6, 5, 0}}) {
    EXPECT_FALSE(rule.isDue()) << rule.gamesCount << " every " << rule.frequency;
  }
}

}  // namespace
}  // namespace quibbel::results
