// The seats of one room, and the way to speak to those who sit in them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "server/core/clients.h"

namespace quibbel::server {

inline constexpr int kSeats = 6;

struct Seat {
  std::string uid;
  /// The public details, as they were when the player sat down.
  Json details;
  bool practice = false;
  int score = 0;
  /// The hints that an ad before the game is good for. Ads are shown by the client alone.
  int adHints = 5;
  /// From a lost connection until the player has resumed: the timer that gives the seat up.
  Timer absence;
  /// The player's connections that show the room: the one that joined it, each that the "tl" push
  /// of a party reached, and each that has resumed it. The seat is lost with the last of them.
  std::set<ConnectionId> shownOn;

  const Json& name() const { return details["nametoview"]; }
};

class Table {
 public:
  explicit Table(Clients& clients) : clients_(clients) {}

  Seat* find(const std::string& uid);
  int size() const { return static_cast<int>(seats.size()); }
  int people() const;

  void tellAll(const Json& body, const std::string& route = kOnChat) const;
  void tellOthers(const std::string& uid, const Json& body,
                  const std::string& route = kOnChat) const;

  std::vector<Seat> seats;

 private:
  Clients& clients_;
};

}  // namespace quibbel::server
