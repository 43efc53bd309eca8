// The eleven categories of achievements, three levels each, and how far a player has come in them.
#pragma once

#include <string>
#include <vector>

namespace quibbel {

class Json;

/// Its texts are in English.
struct achievementLevel {
  /// The category's key, and the level's id from 1 to 33.
  std::string rewardId;
  int key = 0;
  std::string title;
  std::string text;
  int goal = 0;
  /// In coins.
  int reward = 0;
  int powerUps = 0;
  /// The level's place in its category, from 1 to 3.
  int stars = 0;
  int hearts = 0;

  /// The category's count.
  int curntVal = 0;
  /// Whether the reward has been claimed.
  bool completed = false;

  double percentage() const { return 100.0 * curntVal / goal; }
  bool isClaimable() const { return !completed && curntVal >= goal; }
};

/// For each category the first level that has not been claimed, or else the highest, as they stand
/// by the server's statistics.
std::vector<achievementLevel> currentLevels(const Json& stats);
/// The unclaimed level that has come furthest; the very last level when none has begun.
achievementLevel nearestLevel(const Json& stats);

}  // namespace quibbel
