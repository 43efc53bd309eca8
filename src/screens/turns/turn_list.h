// The scrolling list of the stored turn-based games: those that wait for the player, and under them
// those that wait for the opponent. It never changes; its panel builds a new one instead.
#pragma once

#include <functional>
#include <vector>

#include "core/screen.h"
#include "data/records.h"
#include "engine/widgets/scroll_view.h"
#include "ui/factories.h"

namespace quibbel {
class gameList;
}

namespace quibbel::turns {

class TurnRow;

struct TurnListParams {
  Group parent;
  Rect area;
  Callback findGame;
  std::function<void(const TurnGame&)> deleteGame;
  Callback rebuild;
};

class TurnList : public Screen {
 public:
  TurnList(Config& config, gameList& hub, TurnListParams params);

  /// The rows that a beginner sees for the first time.
  const std::vector<Group>& newRows() const { return newRows_; }

 private:
  void addYourTurn(const std::vector<TurnGame>& games);
  void addTheirTurn(const std::vector<TurnGame>& games);
  void addSeeMore(const std::vector<TurnGame>& games);
  Image addHeader(std::string_view frame, const std::string& title);
  std::shared_ptr<TurnRow> addRow(const TurnGame& game, bool yourMove);
  /// Takes room at the end of the list, and answers its middle.
  Point claim(double height);
  void refresh();

  gameList& hub_;
  TurnListParams params_;
  Texture atlas_;
  ScrollView view_;
  double rowStep_;
  double length_ = 0;
  Button refreshBtn_;
  Button seeMore_;
  std::vector<Group> newRows_;
};

}  // namespace quibbel::turns
