// The fixture of the game screen's tests: three people in one real-time game, Ann drawing first.
#pragma once

#include <optional>

#include "screens/game/game_class.h"
#include "server/core/account.h"
#include "tests/support/journey.h"
#include "tests/support/match.h"

namespace quibbel::test {

class ThreePlayers : public Journey {
 protected:
  using Edit = std::function<void(server::Account&)>;

  /// `edit` changes all three accounts.
  void sitDown(const std::string& language, const Edit& edit = {}) {
    world.language = language;
    world.serverOptions.practicePlayers = false;
    ann = &world.addPlayer({.name = "Ann", .account = edit});
    bob = &world.addPlayer({.name = "Bob", .account = edit});
    cat = &world.addPlayer({.name = "Cat", .account = edit});
    match.emplace(world, std::vector{ann, bob, cat});
  }

  void beginTurn(const std::string& language, const Edit& edit = {}) {
    sitDown(language, edit);
    match->startTurn();
  }

  Player* ann = nullptr;
  Player* bob = nullptr;
  Player* cat = nullptr;
  std::optional<Match> match;
};

}  // namespace quibbel::test
