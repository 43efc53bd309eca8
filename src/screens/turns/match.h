// The ways from the main menu to the versus screen: a search for an opponent, and a stored game.
#pragma once

#include "data/records.h"
#include "net/networker_host.h"
#include "screens/turns/turn_params.h"

namespace quibbel {
class Config;
}

namespace quibbel::turns {

/// Asks the server for a match, which goes to the versus screen if that still waits for one.
void findPlayer(Config& config, const FindPlayerParams& params = {});
/// Opens the versus screen with the opponent's place still empty; a friend asked for is named by
/// `friendUid` alone.
void showSearch(Config& config, const std::string& friendUid = {});

/// Opens the versus screen for a game that was picked from the list.
void playGame(Config& config, const TurnGame& game);
/// Opens it for the first game that waits for the player, if any. Only the game that was just
/// played, which comes first, goes on without asking.
void playPendingMove(Config& config, const Json& justPlayed);

}  // namespace quibbel::turns
