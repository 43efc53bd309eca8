/*
 * Holds the reward ladder that both seasons share and turns it into the levels shown and the
 * places on the strip. The seasons differ in the ids of avatars and frames, and in one Halloween
 * level that gives a theme. Progress is brought into range before it is used to index the ladder.
 */
#include "screens/rewards/event_levels.h"

#include <fmt/format.h>

#include <algorithm>

namespace quibbel {
namespace {

using namespace event_kind;

struct Rung {
  int goal;
  std::string_view kind;
  /// An amount, or the number of the season's avatar or frame.
  int number = 0;
};

// Every goal must be at least 1, since clampedProgress limits the games to goal - 1. The goals add
// up to 100 games, which with 25 nodes makes a strip of 125 pieces.
constexpr Rung kLadder[kEventLevels] = {
    {1, kAvatar, 1},   {2, kHint, 2},      {2, kCoins, 100}, {3, kFrame, 1},    {3, kCoins, 100},
    {3, kSwap, 2},     {3, kAvatar, 2},    {4, kFrame, 2},   {4, kCoins, 200},  {4, kTime, 3},
    {4, kFrame, 3},    {4, kCoins, 400},   {4, kHint, 3},    {4, kAvatar, 3},   {4, kFrame, 4},
    {4, kCoins, 1000}, {4, kAvatar, 4},    {5, kFrame, 5},   {5, kCoins, 5000}, {5, kAvatar, 5},
    {5, kFrame, 6},    {5, kCoins, 10000}, {6, kAvatar, 6},  {6, kAvatar, 7},   {6, kFreeVip}};
constexpr int kThemeLevel = 3;

eventLevel levelOf(const Rung& rung, bool christmas) {
  eventLevel level{.goal = rung.goal, .kind = rung.kind};
  if (rung.kind == kAvatar) {
    level.reward = "Avatar";
    // Avatar 1 becomes "c1" at Christmas and "hw1" at Halloween.
    level.aid = fmt::format("{}{}", christmas ? "c" : "hw", rung.number);
  } else if (rung.kind == kFrame) {
    level.reward = "Frame";
    level.fid = fmt::format("{}{}", christmas ? "cf" : "hf", rung.number);
  } else if (rung.kind == kFreeVip) {
    level.reward = "FreeVip";
  } else {
    const char* name = rung.kind == kHint   ? "Hint"
                       : rung.kind == kSwap ? "Swap"
                       : rung.kind == kTime ? "Time"
                                            : "Coins";
    // Gives names such as "Hintx2"; the amount after the "x" is read back when free uses are
    // credited.
    level.reward = fmt::format("{}x{}", name, rung.number);
    level.value = rung.number;
  }
  return level;
}

}  // namespace

std::vector<eventLevel> eventLevels(Season season) {
  std::vector<eventLevel> levels;
  for (const Rung& rung : kLadder) levels.push_back(levelOf(rung, season == Season::christmas));
  if (season == Season::halloween) {
    eventLevel& level = levels[kThemeLevel - 1];
    // Replaces the 100 coins of level 3 and keeps its goal of 2 games, so strip positions are the
    // same in both seasons.
    level = {.goal = level.goal, .kind = kTheme, .reward = "hwlSkin"};
  }
  return levels;
}

EventProgress clampedProgress(EventProgress progress) {
  if (progress.level > kEventLevels) return {.level = kEventLevels + 1};
  const int level = std::max(progress.level, 1);
  // Level 3 has a goal of 2, so 5 games there become 1; level 0 becomes level 1.
  return {level, std::clamp(progress.noOfGames, 0, kLadder[level - 1].goal - 1)};
}

int stripPosition(EventProgress progress) {
  progress = clampedProgress(progress);
  int position = progress.noOfGames + 1;
  // Each level below takes its goal in segments plus one node. At level 3 with 1 game played, the
  // sum is 2 + 2 + 3 = 7.
  for (int below = 0; below < progress.level - 1; ++below) position += kLadder[below].goal + 1;
  return position;
}

bool isCreditedReward(std::string_view reward) {
  // Compares the reward's name, not its kind: "Coinsx100" matches, "COINS" does not. An empty
  // reward gives false.
  const std::string_view start = reward.substr(0, 2);
  return start == "Co" || start == "Hi" || start == "Ti" || start == "Sw";
}

}  // namespace quibbel
