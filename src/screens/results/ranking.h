// The rows of the between-rounds board, and their show: they fade in in the old order, count up the
// points just won and slide to their new ranks.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "screens/game/game_records.h"
#include "screens/results/score_line.h"

namespace quibbel {
struct interScoreParams;
}

namespace quibbel::results {

class Ranking : public Component {
 public:
  struct Row {
    std::shared_ptr<ScoreLine> line;
    /// The score before the round.
    int scoreVal = 0;
    Text gain;
  };

  /// `top` is the middle of the first row.
  Ranking(Screen& board, const interScoreParams& params, Point top, bool isInParty);

  /// Fades the rows in, and calls back when their scores have pulsed.
  void enter(Callback onReady);
  /// Counts up to the scores of `order`, and two seconds later moves the rows into it.
  void showScores(std::vector<ScoreRow> order);
  /// Calls back when the pulse is over, also on a board without the player's own row.
  void pulseOwnRow(Callback onDone);

  /// The player's row, or null.
  const Row* find(std::string_view uid) const;
  /// The new scores in rank order; empty until they are shown.
  const std::vector<ScoreRow>& scoreList() const { return scoreList_; }

 private:
  void addRow(const Group& parent, const ScoreRow& player, bool isInParty);
  bool canBefriend(const std::string& uid) const;
  void countUp(const Row& row, int score);
  void moveToNewRanks();
  Point slot(int rank) const { return top_ + Point{0, (rank - 1) * kRowPitch}; }

  Point top_;
  bool hasButtons_ = false;
  std::vector<Row> rows_;
  std::vector<ScoreRow> scoreList_;
};

}  // namespace quibbel::results
