/*
 * Plain functions over score lists, rounds, sums and levels, which keep no state and work on their
 * arguments alone.
 */
#include "screens/results/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "data/catalogue.h"

namespace quibbel::results {

int rankIn(const std::vector<ScoreRow>& scores, std::string_view uid) {
  const auto row = std::ranges::find(scores, uid, &ScoreRow::uid);
  return row == scores.end() ? 0 : static_cast<int>(row - scores.begin()) + 1;
}

std::vector<ScoreRow> withOwnFirstOnTie(std::vector<ScoreRow> scores, std::string_view ownId) {
  const auto own = std::ranges::find(scores, ownId, &ScoreRow::uid);
  // An empty list has no own row, so `front` is not reached for one. The rotation keeps the others
  // in order: A, B, own becomes own, A, B.
  if (own != scores.end() && own->score == scores.front().score) {
    std::rotate(scores.begin(), own, own + 1);
  }
  return scores;
}

std::string roundLabel(int board, int players) {
  return fmt::format(" {}/{}", board, players <= 2 ? players * 2 : players);
}

// With five players 5 / 2 is 2, so ads may come from board 3 on; two players get none.
bool isAdRound(int board, int players) { return players > 2 && board > players / 2; }

// The sum is made in 64 bits, so two large ints are added in full before the clamp.
int boundedSum(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

// At the top level the answer is that level itself.
int nextLevel(int level) { return level >= Catalogue::kTopLevel ? level : level + 1; }

}  // namespace quibbel::results
