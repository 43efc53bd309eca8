// The ladder of a seasonal event: 25 levels, climbed by finishing games, each with one reward.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/profile_record.h"

namespace quibbel {

enum class Season { christmas, halloween };

/// The kinds of reward. Each is also its level's title, and the server names them so too.
namespace event_kind {
inline constexpr std::string_view kAvatar = "AVATAR";
inline constexpr std::string_view kFrame = "FRAME";
inline constexpr std::string_view kHint = "HINT";
inline constexpr std::string_view kSwap = "SWAP";
inline constexpr std::string_view kTime = "TIME";
inline constexpr std::string_view kCoins = "COINS";
inline constexpr std::string_view kTheme = "THEME";
inline constexpr std::string_view kFreeVip = "FREEVIP";
}  // namespace event_kind

struct eventLevel {
  /// In games.
  int goal = 0;
  std::string_view kind;
  /// The reward as the server calls it.
  std::string reward;
  /// The id of the avatar or of the frame, or the amount, as the kind has one.
  std::string aid;
  std::string fid;
  int value = 0;
};

inline constexpr int kEventLevels = 25;

/// Level 1 comes first.
std::vector<eventLevel> eventLevels(Season season);
/// Brings the server's numbers onto the ladder; the level after the last means that all is done.
EventProgress clampedProgress(EventProgress progress);
/// The place of the next game's segment among the strip's segments and nodes, counted from 1.
int stripPosition(EventProgress progress);
/// Whether the server credits this reward by itself, so that there is nothing to apply.
bool isCreditedReward(std::string_view reward);

}  // namespace quibbel
