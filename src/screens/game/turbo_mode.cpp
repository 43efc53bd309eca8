/*
 * Drives the turbo overlay: opens it over the game, then turns the server's pushes into banners
 * for the player's own turn, the next drawer or the outcome of a word. The announcing functions
 * need an overlay that is already there.
 */
#include "screens/game/turbo_mode.h"

#include "data/profile_manager.h"
#include "screens/game/game_class.h"
#include "screens/game/wording.h"
#include "screens/results/turbo/turbo_game_class.h"

namespace quibbel::game {

void openTurboOverlay(gameClass& game, std::optional<int> noOfRounds) {
  // The overlay is looked up as a single instance, so the earlier one goes before its successor is
  // made.
  if (const auto earlier = turboGameClass::getInstance(game.config())) earlier->remove();
  turboGameClass::new_(game.config(), {.group = game.mainGroup(),
                                       .newScore = game.getScore(),
                                       .previousScore = game.getScore(),
                                       .noOfRounds = noOfRounds})
      ->create();
  game.adBarGroup().toFront();
}

void announceOwnTurn(turboGameClass& turbo, const Json& push, Callback openWordChoice) {
  results::TurboBanners& banners = turbo.banners();
  // Worked out now and copied into the callback, which then does not depend on push.
  const std::string word = displayWord(turbo.config(), push["dw"].asString());
  banners.takeTransitionsToTop({.drawer = true});
  turbo.fromRightToLeft(banners.bound([&banners, word, open = std::move(openWordChoice)] {
    banners.yourTurnToDrawTransition(word);
    open();
    ++banners.turnCount;
  }));
}

void announceNextDrawer(turboGameClass& turbo, const Json& push) {
  results::TurboBanners& banners = turbo.banners();
  banners.DN = push["DN"].asString();
  banners.turboDrawerUid = push["Uid"].asString();
  banners.takeTransitionsToTop();
  banners.nextRoundStartsInTransition();
}

void announceOutcome(turboGameClass& turbo, const Json& push) {
  Config& config = turbo.config();
  const std::string word = displayWord(config, push["Word"].asString());
  // Without a Gid the word counts as not guessed, and no colour is chosen.
  if (!push["Gid"]) return turbo.banners().wordNotGuessedTransition(word);
  const std::string me = config.class_.PROFILE_MANAGER->getUserID();
  // Guesser and drawer both see green: if Did is the player's own id, the colour is green although
  // Gid names another. Other players see red.
  const bool won = push["Gid"].asString() == me || push["Did"].asString() == me;
  turbo.banners().isGuessedTransition(displayName(config, push["guesserName"].asString()), word,
                                      won ? "green" : "red");
}

}  // namespace quibbel::game
