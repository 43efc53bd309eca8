// One real-time game: its turns one after another, the scores between them, and its end.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "server/core/actor.h"
#include "server/game/practice_player.h"
#include "server/game/turn.h"

namespace quibbel::server {

class Game : public Actor {
 public:
  /// Starts at once, with those who sit at the table.
  Game(Context& context, const Library& library, Table& table, Callback onEnd);

  /// Nothing before the first turn and after the last.
  Turn* turn() { return turn_.get(); }
  bool isOver() const { return !finalScores_.isNull(); }

  /// Called once the player's seat has been removed.
  void playerLeft(const std::string& uid);
  /// The reconnect reply for a player who has kept `drawCount` draw codes.
  Json resume(const std::string& uid, int drawCount);

 private:
  void onClose() override { practicePlayers_.clear(); }
  void begin();
  void tick();
  bool hasNextTurn();
  void startTurn();
  void startChosenTurn();
  Turn::Offer offerFor(const Seat& drawer);
  void endTurn();
  void finish();

  const Library& library_;
  Table& table_;
  Callback onEnd_;
  std::deque<std::string> drawers_;
  std::set<std::string> usedWords_;
  int round_ = 0;
  Timer clock_;
  std::unique_ptr<Turn> turn_;
  std::deque<PracticePlayer> practicePlayers_;
  std::string lastDrawer_;
  std::string lastGuesser_;
  Json finalScores_;
};

}  // namespace quibbel::server
