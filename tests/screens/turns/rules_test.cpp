#include <gtest/gtest.h>

#include "screens/turns/turn_rules.h"

namespace quibbel::turns {
namespace {

const TurnRecord kToDraw{.duid = "me", .guid = "you"};
const TurnRecord kSent{.duid = "me", .guid = "you", .dlink = "a.zip"};
const TurnRecord kSkipped{.duid = "me", .guid = "you", .dlink = "a.zip", .guess = "skipped"};
const TurnRecord kTheyDraw{.duid = "you", .guid = "me"};
const TurnRecord kToGuess{.duid = "you", .guid = "me", .dlink = "b.zip"};
const TurnRecord kSolved{.duid = "you", .guid = "me", .dlink = "b.zip", .guess = "guessed"};

TEST(TurnRules, WhoseMoveItIs) {
  const std::pair<std::vector<TurnRecord>, Mover> cases[] = {
      {{}, Mover::nobody},
      {{kToDraw}, Mover::player},
      {{kSent}, Mover::opponent},
      {{kTheyDraw}, Mover::opponent},
      {{kToGuess}, Mover::player},
      {{kSolved}, Mover::opponent},
      {{kSolved, kToDraw}, Mover::player},
      {{kSkipped, kToGuess}, Mover::player},
      {{kSent, kToGuess}, Mover::nobody},
      {{kToGuess, kToGuess}, Mover::player},
      {{kSolved, kToGuess}, Mover::opponent},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(whoseMove({.turn_details = cases[i].first}, "me"), cases[i].second) << i;
    EXPECT_EQ(whoseMove({.turn_details = cases[i].first}, "other"), Mover::nobody) << i;
  }
}

TEST(TurnRules, ThePendingMoveSkipsResignedGamesAndPrefersTheOneJustPlayed) {
  const std::vector<TurnGame> games = {{.game_id = 1, .resigned = true, .turn_details = {kToDraw}},
                                       {.game_id = 2, .turn_details = {kSent}},
                                       {.game_id = 3, .turn_details = {kToGuess}},
                                       {.game_id = 4, .turn_details = {kToDraw}}};
  EXPECT_EQ(pendingMove(games, "me", 2)->game_id, 3);
  EXPECT_EQ(pendingMove(games, "me", 4)->game_id, 4);
}

TEST(TurnRules, AgesAtTheirEdges) {
  const std::tuple<int, const char*, bool> cases[] = {
      {-5, "0mins", false},     {59, "59mins", false},    {60, "1hours", false},
      {1439, "23hours", false}, {1440, "1days", false},   {28'799, "19days", false},
      {28'800, "20days", true}, {43'199, "29days", true}, {86'400, "2months", true}};
  for (const auto& [minutes, text, stale] : cases) {
    const Age age = Age::between(1000, 1000 + minutes * 60);
    EXPECT_EQ(std::to_string(age.count) + std::string(age.unit), text);
    EXPECT_EQ(age.isStale(), stale) << text;
  }
}

TEST(TurnRules, AnUpdateReplacesAddsOrSupersedes) {
  std::vector<TurnGame> games = {{.game_id = 1}, {.game_id = 2}};
  updateGame(games, {.game_id = 1, .round = 5});
  updateGame(games, TurnGame::fromJson(Json::object({{"game_id", 3}, {"deleteGameId", 2}})));
  ASSERT_EQ(games.size(), 2);
  EXPECT_EQ(games[0].round, 5);
  EXPECT_EQ(games[1].game_id, 3);
}

TEST(TurnRules, AReplayTakesAboutAHundredSteps) {
  const std::tuple<int, int, int> cases[] = {{0, 1, 0}, {1, 1, 1}, {101, 102, 0}, {250, 84, 1}};
  for (const auto& [codes, steps, lastStep] : cases) {
    const auto batches = replayBatches(Json::Array(codes, "code"));
    EXPECT_EQ(batches.size(), steps) << codes;
    EXPECT_EQ(batches.back().size(), lastStep) << codes;
  }
}

}  // namespace
}  // namespace quibbel::turns
