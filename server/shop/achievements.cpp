/*
 * Serves two routes: one pays out a level of an achievement, the other adds to the count of
 * shares. A claim names its level by one number, which is split into a row of the table and a
 * level, then checked against the player's statistics. All checks come before the first change, so
 * a refused claim leaves the account as it was.
 */
#include "server/shop/achievements.h"

#include <algorithm>
#include <array>

namespace quibbel::server {
namespace {

constexpr int kLevels = 3;
using ByLevel = std::array<int, kLevels>;

// A row that gives no coins of its own takes these; only LEVEL overrides them.
struct Category {
  const char* key;
  const char* statistic;
  ByLevel goals;
  ByLevel coins = {200, 1000, 5000};
};

constexpr ByLevel kPowerUps = {1, 5, 10};
/// The levels are numbered through this table, from 1.
constexpr Category kCategories[] = {
    {"PLAY", "gamesCount", {5, 20, 100}},
    {"WINCONT", "continuesGamesWon", {3, 5, 15}},
    {"WIN", "gamewonCount", {3, 10, 50}},
    {"DRAW", "drawCount", {10, 50, 200}},
    {"GUESS", "guessCount", {10, 100, 500}},
    {"HINT", "hintCount", {3, 20, 100}},
    {"EXTEND", "extendCount", {3, 20, 100}},
    {"SWAPS", "swapCount", {3, 20, 100}},
    {"ADDFRIENDS", "friendsCount", {3, 20, 50}},
    {"SHARE", "shareDrawings", {3, 20, 100}},
    {"LEVEL", "level", {5, 15, 30}, {1000, 3000, 6000}},
};

}  // namespace

Achievements::Achievements(Context& context) : Actor(context) {
  route("connector.gameHandler.claimReward", Access::player, &Achievements::claim);
  route("connector.gameHandler.shareGame", Access::player, &Achievements::countShare);
}

Json Achievements::countShare(const Request& request) {
  ++context_.accounts.edit(request.uid).statistics.shares;
  return Json::object();
}

/// The reply holds what was added, not the totals. The count in the request is not believed.
Json Achievements::claim(const Request& request) {
  const int id = request.body["key"].asInt();
  // Eleven rows of three levels make 1 to 33 the valid range, which keeps the index below inside
  // the table.
  if (id < 1 || id > std::ssize(kCategories) * kLevels) throw Refusal("no such achievement");
  // For id 5, 4 / 3 is row 1, WINCONT, and 4 % 3 is level 1: goal 5, 1000 coins, 5 power-ups.
  // Accounts store these ids, so a row inserted above others would change what was claimed.
  const Category& category = kCategories[(id - 1) / kLevels];
  const int level = (id - 1) % kLevels;
  if (request.body["rewardId"].asString() != category.key) throw Refusal("no such achievement");

  Account& account = context_.accounts.edit(request.uid);
  if (std::ranges::count(account.claimedAchievements, id) > 0) throw Refusal("already claimed");
  if (statisticsRecord(account)[category.statistic].asInt() < category.goals[level]) {
    throw Refusal("not reached");
  }
  account.claimedAchievements.push_back(id);
  account.coins += category.coins[level];
  account.powerUps += kPowerUps[level];
  return Json::object({{"reward", category.coins[level]},
                       {"powerUps", kPowerUps[level]},
                       {"hearts", kPowerUps[level]}});
}

}  // namespace quibbel::server
