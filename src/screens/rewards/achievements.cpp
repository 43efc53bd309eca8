/*
 * Turns the server's statistics into achievement levels by way of one fixed table. An id selects a
 * category and a place in it, the category names the statistic that measures it, and the list of
 * claimed ids decides whether the level is completed. The list of current levels is built on that
 * lookup, and the search for the nearest level on that list. Nothing is cached, so each result
 * reflects just the statistics passed in.
 */
#include "screens/rewards/achievements.h"

#include <algorithm>
#include <array>

#include "engine/base/json.h"

namespace quibbel {
namespace {

constexpr int kLevels = 3;
constexpr std::array<int, kLevels> kPowerUps = {1, 5, 10};
// Goes into the level's `hearts`. The row's heart icon shows `powerUps` instead.
constexpr std::array<int, kLevels> kHearts = {5, 15, 50};

// Ids follow from the order of the table and are stored in players' claims. Inserting, removing or
// reordering categories would attach old claims to other levels; a new category belongs at the
// end.
struct Category {
  struct Level {
    const char* title;
    const char* text;
    int goal;
  };

  const char* key;
  /// The field of the statistics that measures it.
  const char* count;
  Level levels[kLevels];
  // Used by each category that gives no amounts of its own; the last one does.
  std::array<int, kLevels> coins = {200, 1000, 5000};
};

/// A level's id is its place in this table, counted from 1.
constexpr Category kCategories[] = {
    {"PLAY",
     "gamesCount",
     {{"Novice Gamer", "Play 5 Games", 5},
      {"Game Hobbyist", "Play 20 Games", 20},
      {"Addictive Gamer", "Play 100 Games", 100}}},
    {"WINCONT",
     "continuesGamesWon",
     {{"Win Streak", "Win 3 Games Continuously", 3},
      {"Streak Goes On", "Win 5 Games Continuously", 5},
      {"Invincible", "Win 15 Games Continuously", 15}}},
    {"WIN",
     "gamewonCount",
     {{"I Am a Winner", "Win 3 Games", 3},
      {"Winning is a habit", "Win 10 Games", 10},
      {"Win ‘em All", "Win 50 Games", 50}}},
    {"DRAW",
     "drawCount",
     {{"Student of Art", "Draw 10 Drawings", 10},
      {"Successful Artist", "Draw 50 Drawings", 50},
      {"Da Vinci is Me", "Draw 200 Drawings", 200}}},
    {"GUESS",
     "guessCount",
     {{"It’s anybody’s guess", "Guess 10 Drawings Correctly", 10},
      {"Great Guesser", "Guess 100 Drawings Correctly", 100},
      {"Master Guesser", "Guess 500 Drawings Correctly", 500}}},
    {"HINT",
     "hintCount",
     {{"Take a Hint", "Use 3 Hints", 3},
      {"Expert Hintsman", "Use 20 Hints", 20},
      {"Hint Addict", "Use 100 Hints", 100}}},
    {"EXTEND",
     "extendCount",
     {{"Novice Bomber", "Use 3 Timebombs", 3},
      {"Well Trained Bomber", "Use 20 Timebombs", 20},
      {"Bombard Cannon", "Use 100 Timebombs", 100}}},
    {"SWAPS",
     "swapCount",
     {{"Swapper", "Use 3 Word Swaps", 3},
      {"Constant Swapper", "Use 20 Word Swaps", 20},
      {"Super Swappe", "Use 100 Word Swaps", 100}}},
    {"ADDFRIENDS",
     "friendsCount",
     {{"What’s up Amigos?", "Add 3 Friends", 3},
      {"Friendly Game", "Add 20 Friends", 20},
      {"Popular Player", "Add 50 Friends", 50}}},
    {"SHARE",
     "shareDrawings",
     {{"Sharing is Caring", "Share 3 Drawings", 3},
      {"One’s fair share", "Share 20 Drawings", 20},
      {"The Lion’s Share", "Share 100 Drawings", 100}}},
    {"LEVEL",
     "level",
     {{"Lord of the Levels", "Reach 5th Level", 5},
      {"Quibbel Legend", "Reach 15th Level", 15},
      {"Champion of Quibbel", "Reach 30th Level", 30}},
     {1000, 3000, 6000}},
};

constexpr int kLastId = std::size(kCategories) * kLevels;

// `id` must lie from 1 to kLastId, as it indexes the table unchecked. Id 8 gives index 7: category
// 7 / 3 = 2, "WIN", and place 7 % 3 = 1, so the level is "Winning is a habit" with a goal of 10,
// 1000 coins and 2 stars.
achievementLevel levelOf(int id, const Json& stats) {
  const Category& category = kCategories[(id - 1) / kLevels];
  const int place = (id - 1) % kLevels;
  const Category::Level& level = category.levels[place];
  const Json claimed = stats["completedAchievements"].unwrapped();
  return {.rewardId = category.key,
          .key = id,
          .title = level.title,
          .text = level.text,
          .goal = level.goal,
          .reward = category.coins[place],
          .powerUps = kPowerUps[place],
          .stars = place + 1,
          .hearts = kHearts[place],
          .curntVal = stats[category.count].asInt(),
          .completed = std::ranges::any_of(claimed.items(),
                                           [&](const Json& item) { return item.number() == id; })};
}

}  // namespace

std::vector<achievementLevel> currentLevels(const Json& stats) {
  std::vector<achievementLevel> levels;
  // Steps through the top id of each category: 3, 6, 9 and on to 33.
  for (int highest = kLevels; highest <= kLastId; highest += kLevels) {
    // A claimed top level settles the category at once, even if a lower id is missing from the
    // list. Otherwise the search starts at the lowest id and stops at the first unclaimed one, at
    // the latest at the top. With 10 claimed in the category of ids 10 to 12, the result is 11.
    int id = levelOf(highest, stats).completed ? highest : highest - kLevels + 1;
    while (id < highest && levelOf(id, stats).completed) ++id;
    levels.push_back(levelOf(id, stats));
  }
  return levels;
}

// When every level has been claimed, the fallback is returned with `completed` set, so a caller
// has to be ready for that.
achievementLevel nearestLevel(const Json& stats) {
  achievementLevel nearest = levelOf(kLastId, stats);
  double furthest = 0;
  for (const achievementLevel& level : currentLevels(stats)) {
    // A level at 0 percent does not replace the fallback, and of equal levels the earlier category
    // wins. Percentages may pass 100: 7 games against a goal of 5 count as 140, which puts that
    // claimable level ahead of one at 90.
    if (level.completed || level.percentage() <= furthest) continue;
    nearest = level;
    furthest = level.percentage();
  }
  return nearest;
}

}  // namespace quibbel
