// The speech bubbles in which one player praises or comforts another on the between-rounds board.
#pragma once

#include <map>
#include <string>

#include "core/screen.h"
#include "screens/results/ranking.h"

namespace quibbel {
struct appreciationParams;
}

namespace quibbel::results {

class Appreciations : public Component {
 public:
  /// On the final board the winner is congratulated, whatever kind was asked for.
  Appreciations(Screen& board, const Ranking& ranking, bool isFinal);

  bool isShowing(const std::string& sender) const;
  /// Shows nothing when the sender has no row.
  void show(const appreciationParams& params);

 private:
  std::string pickMessage(int kind, const Ranking::Row* receiver) const;
  Group newBubble(Point at, const std::string& message, const std::string& name);

  Group parent_;
  const Ranking& ranking_;
  bool isFinal_;
  std::map<std::string, Group> bubbles_;
};

}  // namespace quibbel::results
