// The rules of the score boards and of a game's end that need no display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/game/game_records.h"

namespace quibbel::results {

inline constexpr int kMostPlayers = 6;

/// The position of a player in a score list, from 1; 0 for one who is not in it.
int rankIn(const std::vector<ScoreRow>& scores, std::string_view uid);

/// A player who is level with the leader sees the own row first.
std::vector<ScoreRow> withOwnFirstOnTie(std::vector<ScoreRow> scores, std::string_view ownId);

/// " 3/5" for the third board of five players. Two players draw twice each.
std::string roundLabel(int board, int players);

/// Whether a game has gone on long enough for an ad between its rounds.
bool isAdRound(int board, int players);

/// A sum of the server's figures, which stops at the ends of the range.
int boundedSum(std::int64_t a, std::int64_t b);

inline int gainOf(std::int64_t before, std::int64_t now) { return boundedSum(now, -before); }

/// The level on the right of the experience bar.
int nextLevel(int level);

/// What the remote settings say about the interstitial on the way back to the hub.
struct ReturnAdRule {
  bool on = false;
  int gamesCount = 0;
  int afterGames = 1;
  int frequency = 1;

  bool isNewUser() const { return gamesCount < afterGames; }
  bool isDue() const { return on && !isNewUser() && frequency > 0 && gamesCount % frequency == 0; }
};

}  // namespace quibbel::results
