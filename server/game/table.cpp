/*
 * Finds and counts the seats of a table and pushes messages to the players in them, to everyone or
 * to all but one.
 */
#include "server/game/table.h"

#include <algorithm>

namespace quibbel::server {

// The pointer leads into the vector, so do not keep it while seats are added or removed.
Seat* Table::find(const std::string& uid) {
  const auto found = std::ranges::find(seats, uid, &Seat::uid);
  return found == seats.end() ? nullptr : &*found;
}

int Table::people() const {
  return static_cast<int>(std::ranges::count(seats, false, &Seat::practice));
}

void Table::tellAll(const Json& body, const std::string& route) const {
  tellOthers("", body, route);
}

void Table::tellOthers(const std::string& uid, const Json& body, const std::string& route) const {
  for (const Seat& seat : seats) {
    if (seat.uid != uid) clients_.push(seat.uid, body, route);
  }
}

}  // namespace quibbel::server
