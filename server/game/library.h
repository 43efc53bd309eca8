// The fixed material of every game: words, sketches, and the practice players who draw them.
#pragma once

#include <string>
#include <vector>

#include "server/core/account.h"
#include "server/game/sketchbook.h"
#include "server/game/words.h"

namespace quibbel::server {

struct Library {
  Library();

  /// Nothing for anybody else's id.
  const Account* practicePlayer(const std::string& uid) const;

  Words words;
  Sketchbook sketchbook;
  /// These are in no store, so nobody can enter as one, befriend one or pay one.
  std::vector<Account> practicePlayers;
};

}  // namespace quibbel::server
