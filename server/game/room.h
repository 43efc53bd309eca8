// One room: a lobby that fills and counts down, and then the game that is played in it.
#pragma once

#include <memory>
#include <string>

#include "server/core/actor.h"
#include "server/game/game.h"

namespace quibbel::server {

class Room : public Actor {
 public:
  /// An open room takes strangers and practice players; a closed one plays with those it is given.
  Room(Context& context, const Library& library, std::string id, bool open, Callback onEnd);

  const std::string& id() const { return id_; }
  Table& table() { return table_; }
  /// Nothing while the room is a lobby.
  Game* game() { return game_.get(); }
  bool isOver() const { return game_ && game_->isOver(); }
  bool welcomesStrangers() const;
  /// Whether a closed lobby has too few players ever to start.
  bool isStranded() const;

  /// With `announce`, those who are seated hear of it.
  void seat(const Account& account, bool announce = true);
  void unseat(const std::string& uid);
  /// Keeps the player's seat for a while, and then calls `giveUp`.
  void keepSeat(const std::string& uid, Callback giveUp);
  /// The seats, as a lobby is opened with them.
  Json details() const;

 private:
  void onClose() override;
  Json entryOf(const Seat& seat) const;
  int fewestPlayers() const;
  void tickLobby();
  void seatPracticePlayer();
  void dismissPracticePlayer();

  const Library& library_;
  std::string id_;
  bool open_;
  Callback onEnd_;
  Table table_;
  Timer lobbyClock_;
  int secondsWaited_ = 0;
  int countdown_ = 0;
  std::unique_ptr<Game> game_;
};

}  // namespace quibbel::server
