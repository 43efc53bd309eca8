// The real-time side of the server: who sits in which room, and the routes that reach a room.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "server/core/actor.h"
#include "server/game/library.h"

namespace quibbel::server {

class Room;
class Turn;

class Rooms : public Actor {
 public:
  Rooms(Context& context, const Library& library);
  ~Rooms() override;

  /// Takes up to six players to a new lobby with a "tl" push, and answers the room's id. An open
  /// room is filled up like any other, and its push says `migrate`. A closed one plays with these
  /// alone, and is dissolved with an "al" push if fewer than two remain before it starts.
  std::string seatTogether(const std::vector<std::string>& uids, bool open);
  /// Harmless for a player who is in no room.
  void leave(const std::string& uid);
  /// As `leave`, asked on one of the player's connections. A lobby that a "tl" push has opened
  /// shows on all of them, and those that did not ask are told with an "al" push that their seat
  /// is gone, as they would otherwise wait for a game that starts without them. From a running game
  /// the others are closed instead, as no push takes a game screen away: they come back to find the
  /// game gone.
  void leaveOn(const Request& request);

  /// The id of the room in whose lobby or running game the player sits; otherwise empty.
  std::string roomOf(const std::string& uid) const;
  /// Whether the connection shows the room in which the account sits.
  bool isShownOn(const std::string& uid, ConnectionId id) const;
  /// The turn that is being played at the player's table, if any.
  Turn* turnOf(const std::string& uid) const;

  /// A player has left a lobby or a running game, or lost the seat: the room's id and the player's.
  Signal<const std::string&, const std::string&> left;
  /// The game in the room with this id has been played out.
  Signal<const std::string&> ended;
  /// The room with this id has closed without that.
  Signal<const std::string&> dissolved;

 private:
  Json join(const Request& request);
  Json quit(const Request& request);
  Json liveGames() const;
  void addTurnRoutes();
  void resume(const Request& request, Json& reply);
  void startAfresh(const Request& request, Json& reply);
  void loseScreen(const std::string& uid, ConnectionId id);
  void loseConnection(const std::string& uid);
  void doubt(const std::string& uid);

  Room& addRoom(bool open);
  /// The room in which the player has a seat, even if its game is over.
  Room* find(const std::string& uid) const;
  void dissolveIfEmpty(const std::string& id);
  void remove(const std::string& id);

  const Library& library_;
  std::vector<std::shared_ptr<Room>> rooms_;
  /// The rooms whose players were taken there together.
  std::set<std::string> gathered_;
  int lastRoom_ = 0;
};

}  // namespace quibbel::server
