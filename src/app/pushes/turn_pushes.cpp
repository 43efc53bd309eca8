/*
 * Applies one server update to the stored turn-based games. It changes a copy of the list and
 * writes it back whole, then has the hub, if open, rebuild its rows, and fetches the drawings
 * unless the game was resigned.
 */
#include "app/pushes/turn_pushes.h"

#include <algorithm>

#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "screens/turns/turn_rules.h"

namespace quibbel::pushes {
namespace {

/// The server forgets a resigned game, so it is kept here until the player has deleted it.
void markResigned(ProfileManager& profile, std::vector<TurnGame>& games, const Json& id) {
  const auto game = std::ranges::find(games, id, &TurnGame::game_id);
  // For an unknown id neither list changes.
  if (game == games.end()) return;
  game->resigned = true;
  std::vector<TurnGame> resigned = profile.getResignedGames();
  // An earlier entry is removed first, so a repeated resignation does not list the game twice.
  turns::eraseGame(resigned, id);
  resigned.push_back(*game);
  profile.setResignedGames(resigned);
}

}  // namespace

void onTurnGameUpdate(const PushContext& context, const Json& push) {
  if (!push["msg"].isObject()) return;
  ProfileManager& profile = *context.config.class_.PROFILE_MANAGER;
  const TurnGame update = TurnGame::fromJson(push["msg"]);
  std::vector<TurnGame> games = profile.getTurnGames();
  if (update.resigned) {
    markResigned(profile, games, update.game_id);
  } else {
    turns::updateGame(games, update);
  }
  // This must come before the hub rebuilds its rows, or they could show the old list.
  profile.setTurnGames(std::move(games));
  if (const auto hub = gameList::getInstance(context.config)) hub->createScrollViewForTurns();
  if (!update.resigned) {
    context.config.class_.DATABASE_HANDLER->downloadAndUnzip(update.drawingLinks());
  }
}

}  // namespace quibbel::pushes
