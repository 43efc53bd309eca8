// Points for a turn, and what a finished game pays.
#pragma once

#include <vector>

#include "server/core/accounts.h"
#include "server/game/table.h"

namespace quibbel::server {

/// A paid word adds its price to both; `timeLeft` is the share of the turn that remained.
int guesserPoints(int wordPrice, double timeLeft);
int drawerPoints(int wordPrice);

/// The score list in rank order. Equal scores share a rank.
Json standings(std::vector<Seat> seats);
/// Pays each person by the standings and counts the game; answers them with what each was paid.
Json payOut(Json scores, Accounts& accounts);

}  // namespace quibbel::server
