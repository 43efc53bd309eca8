/*
 * Opens a turn-based game and hands it to one of two entry calls, one for drawing and one for
 * guessing. Watching goes through the guessing call too, with the role's action changed first. The
 * stored drawing is loaded only on that second path.
 */
#include "screens/turns/turn_start.h"

#include "data/profile_manager.h"
#include "data/turn_archives.h"
#include "screens/game/canvas/draw_table.h"
#include "screens/game/game_class.h"
#include "screens/turns/turn_rules.h"

namespace quibbel::turns {

void startTurn(Config& config, const Group& view, const gameSceneParams& params) {
  const receivedParams& turn = params.allDetails;
  const std::string uid = config.class_.PROFILE_MANAGER->getUserID();
  const auto& [first, second] = turn.params;
  const auto game = gameClass::new_(config, {.group = view,
                                             .isInParty = params.isInParty,
                                             .turnBased = true,
                                             .turnBasedUsers = turn.params,
                                             .game_id = turn.game_id});
  roleParams role{.gw = params.drawWord,
                  .guesserName = (first.uid == uid ? second : first).nametoview};
  // This test must come first: past it, a player who is not the guesser can only be watching.
  if (!turn.i_am_guesser && !turn.my_drawing_guessed) {
    const std::vector<TurnRecord>& records = turn.turn_details;
    // Two or more records give the second one's duid, a single record gives its own, and an empty
    // list falls back to the player's id, so the index stays in range.
    role.Uid = records.empty() ? uid : records[records.size() > 1 ? 1 : 0].duid;
    return game->playerWhoGoingtoDraw(role);
  }
  if (!turn.i_am_guesser) {
    role.action = roleParams::Action::watch;
    role.guessOrNot = turn.myDrawingGuessed == "guessed";
    role.coinsReward = turn.coinsReward;
  }
  game->playerWhoGoingtoGuess(role);
  game->drawing().setDrawingDataUnziped(replayBatches(readTurnDrawing(config, turn.link)));
}

}  // namespace quibbel::turns
