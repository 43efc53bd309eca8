/*
 * Decides what covers the game between turns. While a turbo game exists, both pushes are handed to
 * it as announcements; otherwise they end in `createInterScoreBoard`, which keeps at most one
 * board up. The board and the word choice share one group, so `removeWordButtons` clears both. A
 * board with the reward marks the end of the game, after which no further board opens.
 */
#include "screens/game/boards.h"

#include "screens/game/game_class.h"
#include "screens/game/swap_word_class.h"
#include "screens/game/turbo_mode.h"
#include "screens/results/inter_score_board.h"
#include "screens/results/turbo/turbo_game_class.h"

namespace quibbel::game {

Boards::Boards(Config& config, gameClass& game) : Component(config, game), game_(game) {}

// Made on demand, because `removeWordButtons` takes the group away and the next board or word
// choice needs one again.
const Group& Boards::swapGroup() {
  if (!swapGroup_) swapGroup_ = newGroup(game_.subMainGroup());
  return swapGroup_;
}

void Boards::chooseWord(const Json& push) {
  // After a reconnection the offer comes again, and the board that is up would never give way.
  removeWordButtons();
  if (const auto turbo = turboGameClass::getInstance(config_)) {
    // The callback holds its own copy of the push, since the choice is built only when the
    // announcement calls back.
    return announceOwnTurn(*turbo, push, bound([this, push] {
      swapWordClass::new_(config_, swapGroup())->create(push);
    }));
  }
  const auto choice = swapWordClass::new_(config_, swapGroup());
  choice->create(push);
  choice->HideSwapWordClass();
  createInterScoreBoard({.ShowSwapWord = true, .drawerUid = push["Uid"].asString()});
}

void Boards::waitTillSelect(const Json& push) {
  if (const auto turbo = turboGameClass::getInstance(config_)) {
    return announceNextDrawer(*turbo, push);
  }
  const std::string drawer = push["Uid"].asString();
  // A repeated push for the drawer already announced leaves the board standing; one for another
  // drawer clears it, so that the call below can open a new one.
  if (drawer != announced_) removeWordButtons();
  createInterScoreBoard({.drawerUid = drawer, .drawerName = push["DN"].asString()});
}

void Boards::createInterScoreBoard(const interScoreOptions& options) {
  if (gameHasEnded_) return;
  // A board that a lost connection has left standing must not hold up the end of the game.
  if (options.showReward) removeWordButtons();
  // The early return above keeps this from falling back to false once it has been set.
  gameHasEnded_ = options.showReward;
  drawerName_ = options.drawerName;
  if (inter_scoreBoard::getInstance(config_)) return;

  // Set only when a board is really opened, so it keeps matching the board on screen when a call
  // stops at the check above.
  announced_ = options.drawerUid;
  const GameState& state = game_.getGameStateData();
  inter_scoreBoard::new_(config_, {.group = swapGroup(),
                                   .newScore = game_.getScore(),
                                   .previousScore = game_.getPreviousRoundScore(),
                                   .showReward = options.showReward,
                                   .guesser = state.guesser,
                                   .drawer = state.drawer,
                                   .picker = options.drawerName,
                                   .drawerUid = options.drawerUid,
                                   .ShowSwapWord = options.ShowSwapWord})
      ->create();
}

void Boards::removeWordButtons() {
  if (const auto board = inter_scoreBoard::getInstance(config_)) board->removeSelf();
  swapGroup_.remove();
}

}  // namespace quibbel::game
