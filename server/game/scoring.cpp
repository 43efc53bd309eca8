/*
 * Sets the points for a turn and turns final scores into pay. At the end of a game, standings
 * sorts a copy of the seats and makes a list entry for each, with a rank and zero pay. That list
 * goes to payOut, where pay credits each player who has an account and writes the sums into the
 * same entry. The order matters, as pay reads the score and rank that standings has set.
 */
#include "server/game/scoring.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quibbel::server {
namespace {

struct Prize {
  int coins;
  int trophies;
  int experience;
};

/// By rank. A player without a point gets the last, whatever the rank.
constexpr std::array<Prize, kSeats> kPrizes = {
    {{200, 10, 200}, {120, 6, 150}, {80, 3, 120}, {50, 2, 100}, {40, 1, 90}, {30, 0, 80}}};
constexpr int kCoinsPerPoint = 2;
constexpr int kExperiencePerPoint = 4;
constexpr int kPowerUpsPerLevel = 3;

void countGame(Statistics& counts, bool won) {
  ++counts.games;
  counts.wins += won ? 1 : 0;
  counts.winStreak = won ? counts.winStreak + 1 : 0;
  counts.longestWinStreak = std::max(counts.longestWinStreak, counts.winStreak);
}

void pay(Account& account, Json& entry) {
  const int score = entry["score"].asInt();
  const int rank = entry["rank"].asInt();
  const Prize& prize = score > 0 ? kPrizes.at(rank - 1) : kPrizes.back();
  // Second place with 14 points earns 120 + 2 * 14 = 148 coins and, below, 150 + 4 * 14 = 206
  // experience.
  const int coins = prize.coins + kCoinsPerPoint * score;
  const int experience = prize.experience + kExperiencePerPoint * score;

  Winnings forLevels;
  // The level must be read before the experience is added. The loop then pays for each level
  // passed: going from 4 to 6 brings the rewards of 5 and 6, and 6 power-ups.
  const int levelBefore = account.level();
  account.experience += experience;
  for (int level = levelBefore + 1; level <= account.level(); ++level) {
    forLevels.coins += levelReward(level);
    forLevels.powerUps += kPowerUpsPerLevel;
  }
  // This replaces what the game before left here, and holds coins and power-ups but no trophies.
  account.doubleable = {.coins = coins + forLevels.coins, .powerUps = forLevels.powerUps};
  account.coins += coins + forLevels.coins;
  account.powerUps += forLevels.powerUps;
  account.trophies += prize.trophies;
  // Where nobody scores, all share rank 1, so a win also takes a point.
  countGame(account.statistics, rank == 1 && score > 0);

  entry.set("coins", coins).set("trophy", prize.trophies).set("addedXp", experience);
  entry.set("curLvl", account.level());
  entry.set("coinReward", forLevels.coins).set("powerUpsLvl", forLevels.powerUps);
}

}  // namespace

int guesserPoints(int wordPrice, double timeLeft) {
  // Rounding up gives a guess in the last moments at least 1 of the 5 points for speed; half the
  // turn left gives 3. The cap is needed because an extension can lift the share above 1.
  return 6 + wordPrice + static_cast<int>(std::ceil(5 * std::min(timeLeft, 1.0)));
}

int drawerPoints(int wordPrice) { return 6 + wordPrice; }

Json standings(std::vector<Seat> seats) {
  std::ranges::stable_sort(seats, std::greater(), &Seat::score);
  Json scores = Json::array();
  for (const Seat& seat : seats) {
    // The first seat with the same score sets the rank, so 30, 20, 20, 10 rank as 1, 2, 2, 4.
    const auto ahead = std::ranges::find(seats, seat.score, &Seat::score) - seats.begin();
    scores.push(Json::object({{"uid", seat.uid},
                              {"name", seat.name()},
                              {"score", seat.score},
                              {"rank", ahead + 1},
                              {"coins", 0},
                              {"trophy", 0}}));
  }
  return scores;
}

Json payOut(Json scores, Accounts& accounts) {
  for (Json& entry : scores.editItems()) {
    const std::string uid = entry["uid"].asString();
    if (accounts.find(uid) != nullptr) pay(accounts.edit(uid), entry);
  }
  return scores;
}

}  // namespace quibbel::server
