// The menu of a running real-time game: the scores so far, with ways to befriend, block, mute or
// report each player, and to leave.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/screen.h"
#include "screens/game/game_records.h"
#include "ui/texture_manager.h"

namespace quibbel {

struct scoreBoardParams {
  Group group;
  std::vector<PlayerRow> playerslist;
  /// The game's own list of the ids reported in it, which the report card adds to.
  std::shared_ptr<std::vector<std::string>> reportedList;
  /// In rank order.
  std::vector<ScoreRow> scores;
  bool isInParty = false;
};

class scoreboardClass : public Screen {
 public:
  /// Builds the board without its rows.
  static std::shared_ptr<scoreboardClass> create(Config& config, scoreBoardParams params);
  static std::shared_ptr<scoreboardClass> getInstace(Config& config);

  scoreboardClass(Config& config, scoreBoardParams params);

  /// Builds the rows, in place of any that are there.
  void CreatePlayerList();
  void destroy() { close(); }

 private:
  /// The point on the middle line that lies `heights` panel heights below the panel's middle.
  Point onPanel(double heights) const;
  void takeScores();
  void addControls();
  void addRow(const PlayerRow& player, int rank);
  void addBlockButton(const Group& place, const std::string& uid);
  void block(const Group& place, const std::string& uid);
  void askToLeave();
  void backToRound();
  void openReportCard();
  void onClose() override;

  scoreBoardParams params_;
  Texture atlas_;
  Group playerListGroup_;
};

}  // namespace quibbel
