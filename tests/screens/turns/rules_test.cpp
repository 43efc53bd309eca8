/*
 * Checks the turn rules as plain functions on hand-made records, with no world, server or screen
 * involved. Most tests run through a table of cases and print the row's index or input on failure,
 * covering whose move it is, how ages read and how a replay is divided. The others check which
 * game is offered next and how an update changes the list.
 */
#include <gtest/gtest.h>

#include "screens/turns/turn_rules.h"

namespace quibbel::turns {
namespace {

// The records show the stages of a turn as "me" sees them. The duid side draws and the guid side
// guesses; without a dlink nothing has been sent, and without a guess the drawing is still
// unanswered.
const TurnRecord kToDraw{.duid = "me", .guid = "you"};
const TurnRecord kSent{.duid = "me", .guid = "you", .dlink = "a.zip"};
const TurnRecord kSkipped{.duid = "me", .guid = "you", .dlink = "a.zip", .guess = "skipped"};
const TurnRecord kTheyDraw{.duid = "you", .guid = "me"};
const TurnRecord kToGuess{.duid = "you", .guid = "me", .dlink = "b.zip"};
const TurnRecord kSolved{.duid = "you", .guid = "me", .dlink = "b.zip", .guess = "guessed"};

TEST(TurnRules, WhoseMoveItIs) {
  // The rows with two turns show that the last one does not decide alone: kToGuess is the player's
  // move after kSkipped, nobody's after kSent and the opponent's after kSolved.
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
    // Someone who is neither duid nor guid never has the move, whatever the turns say.
    EXPECT_EQ(whoseMove({.turn_details = cases[i].first}, "other"), Mover::nobody) << i;
  }
}

TEST(TurnRules, ThePendingMoveSkipsResignedGamesAndPrefersTheOneJustPlayed) {
  const std::vector<TurnGame> games = {{.game_id = 1, .resigned = true, .turn_details = {kToDraw}},
                                       {.game_id = 2, .turn_details = {kSent}},
                                       {.game_id = 3, .turn_details = {kToGuess}},
                                       {.game_id = 4, .turn_details = {kToDraw}}};
  // Game 2 was just played but waits for the opponent, and game 1 is resigned, so the first
  // playable one is 3. In the next line game 4 is playable itself and wins over the earlier 3.
  EXPECT_EQ(pendingMove(games, "me", 2)->game_id, 3);
  EXPECT_EQ(pendingMove(games, "me", 4)->game_id, 4);
}

TEST(TurnRules, AgesAtTheirEdges) {
  // As the English table has it, a unit brings the blank before it.
  const Translate english = [](std::string_view text) {
    return text.ends_with("ago") || text == "just now" ? std::string(text)
                                                       : " " + std::string(text);
  };
  const std::tuple<int, const char*, const char*, bool> cases[] = {
      {-5, "just now", "1 mins", false},        {0, "just now", "1 mins", false},
      {1, "1 mins ago", "1 mins", false},       {59, "59 mins ago", "59 mins", false},
      {60, "1 hours ago", "1 hours", false},    {1439, "23 hours ago", "23 hours", false},
      {1440, "1 days ago", "1 days", false},    {28'799, "19 days ago", "19 days", false},
      {28'800, "20 days ago", "20 days", true}, {43'199, "29 days ago", "29 days", true},
      {43'200, " months ago", " months", true}, {86'400, " months ago", " months", true}};
  // Units are cut, not rounded: 1439 minutes are 23 hours. Staleness begins at 20 * 1440 = 28,800
  // minutes, and from 30 * 1440 = 43,200 the number is left out. A time in the future counts as
  // just now, and a wait is never shown below one minute.
  for (const auto& [minutes, listed, waited, stale] : cases) {
    const Age age = Age::between(1000, 1000 + minutes * 60);
    EXPECT_EQ(listedAge(age, english), listed) << minutes;
    EXPECT_EQ(waitingTime(age, english), waited) << minutes;
    EXPECT_EQ(age.isStale(), stale) << minutes;
  }
  const Translate chinese = [](std::string_view text) {
    return text == "mins" ? std::string("分钟") : std::string(text);
  };
  // With a table that brings no blank, the shortest wait still has one after its 1, while two
  // minutes are joined directly to the unit.
  EXPECT_EQ(waitingTime(Age::between(1000, 1000), chinese), "1 分钟");
  EXPECT_EQ(waitingTime(Age::between(1000, 1000 + 120), chinese), "2分钟");
}

TEST(TurnRules, AnUpdateReplacesAddsOrSupersedes) {
  std::vector<TurnGame> games = {{.game_id = 1}, {.game_id = 2}};
  // A known id is replaced in its place. The second update adds game 3 and removes game 2 through
  // deleteGameId, so the size stays at 2.
  updateGame(games, {.game_id = 1, .round = 5});
  updateGame(games, TurnGame::fromJson(Json::object({{"game_id", 3}, {"deleteGameId", 2}})));
  ASSERT_EQ(games.size(), 2);
  EXPECT_EQ(games[0].round, 5);
  EXPECT_EQ(games[1].game_id, 3);
}

TEST(TurnRules, AReplayTakesAboutAHundredSteps) {
  // An empty drawing still gives one empty step, so back() below is valid. 101 codes go one to a
  // step and end with an empty extra, 102 in all; 250 go three to a step, 83 full ones and a last
  // with 1, which makes 84.
  const std::tuple<int, int, int> cases[] = {{0, 1, 0}, {1, 1, 1}, {101, 102, 0}, {250, 84, 1}};
  for (const auto& [codes, steps, lastStep] : cases) {
    const auto batches = replayBatches(Json::Array(codes, "code"));
    EXPECT_EQ(batches.size(), steps) << codes;
    EXPECT_EQ(batches.back().size(), lastStep) << codes;
  }
}

}  // namespace
}  // namespace quibbel::turns
