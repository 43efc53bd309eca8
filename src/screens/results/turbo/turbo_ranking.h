// The rows of the turbo overlay's board. They are built once, and follow the game's scores.
#pragma once

#include <string>
#include <vector>

#include "core/screen.h"
#include "engine/scene/image.h"
#include "engine/text/text.h"
#include "screens/game/game_records.h"
#include "ui/texture_manager.h"

namespace quibbel {
struct turboParams;
}

namespace quibbel::results {

class TurboRanking : public Component {
 public:
  TurboRanking(Screen& overlay, const turboParams& params, Rect board);

  /// Pulses the scores, counts them up and moves the rows to their new places.
  void highlightScoresAndMovePlayers();

 private:
  struct Row {
    std::string uid;
    int rank = 0;
    /// The score that the next count starts from.
    int scoreVal = 0;
    Group group;
    Image badge;
    Text score;
    Text gain;
    Timer count;
  };

  void addRow(const Group& group, const ScoreRow& player);
  void doSwapTransitionOfPlayer();
  void countUp(Row& row, int score);
  void moveTo(Row& row, int rank, int score);

  Texture atlas_;
  double firstRowY_;
  std::vector<ScoreRow> scores_;
  std::vector<Row> rows_;
};

}  // namespace quibbel::results
