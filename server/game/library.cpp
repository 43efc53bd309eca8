/*
 * Fills the list of practice accounts once, deriving each one's values from its position, and
 * finds them by id.
 */
#include "server/game/library.h"

#include <fmt/format.h>

#include <algorithm>

namespace quibbel::server {

Library::Library() {
  int number = 0;
  for (const char* name : {"Pip", "Momo", "Otto", "Lulu", "Ziggy", "Bea"}) {
    ++number;
    // Otto, the third, gets the id U3, 21 trophies, 1050 experience and the avatar a10.
    practicePlayers.push_back({.uid = fmt::format("U{}", number),
                               .name = fmt::format("{} (bot)", name),
                               .trophies = 7 * number,
                               .experience = 350 * number,
                               .currentAvatar = fmt::format("a{}", 7 + number)});
  }
}

const Account* Library::practicePlayer(const std::string& uid) const {
  const auto found = std::ranges::find(practicePlayers, uid, &Account::uid);
  // The pointer leads into the vector, so it stays valid only while the list is not changed.
  return found == practicePlayers.end() ? nullptr : &*found;
}

}  // namespace quibbel::server
