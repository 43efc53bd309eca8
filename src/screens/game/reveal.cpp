/*
 * Turns the server's push at the end of a drawing into the word overlay, its sound and the
 * analytics. revealWord compares the ids in the push with the player's own to find the outcome,
 * and passes it to show. Whoever guessed the word sees the overlay at once, the others after
 * kPause.
 */
#include "screens/game/reveal.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "screens/game/game_class.h"
#include "screens/game/wording.h"
#include "screens/popups/popupui_class.h"
#include "ui/effects/word_guess_anim.h"

namespace quibbel::game {
namespace {

/// Lets those who did not guess read the winning line in the feed first.
constexpr double kPause = 500;

void show(Config& config, const wordGuessParams& params) {
  config.ui.open<wordGuessAnim>(params);
  // The question whether to leave stays answerable above the word; any other pop-up is covered.
  if (const auto game = gameClass::getInstance(config)) {
    if (const auto question = game->leaveQuestion.lock()) question->group().toFront();
  }
  const bool won = params.isGuessed || params.isDrawer;
  config.libs.AUDIO_MANAGER->playSound(
      won ? AudioManager::INGAME_GUESSED_POPUP : AudioManager::INGAME_NOTGUESSED_POPUP,
      {.volume = 1});
}

}  // namespace

void revealWord(Config& config, const Json& push, int gameTimer) {
  const std::string me = config.class_.PROFILE_MANAGER->getUserID();
  const bool guessed = static_cast<bool>(push["Gid"]);
  const bool drew = push["Did"].asString() == me;
  // At most one of the four flags is set. A player who neither drew nor guessed, while somebody
  // else did guess, gets none of them.
  const wordGuessParams params{.isGuessed = push["Gid"].asString() == me,
                               .isDrawer = drew && guessed,
                               .timeUp = !drew && !guessed,
                               .notGuessed = drew && !guessed,
                               .word = displayWord(config, push["Word"].asString())};

  Firebase& analytics = *config.class_.FIREBASE_ANALYTICS;
  Json details = Json::object({{"word", push["Word"]}, {"turboMode", false}});
  if (params.isGuessed) {
    // Rounds the seconds used down to tens, counted from 60: with 37 left, 23 becomes 20. More
    // than 60 left gives 0, and so does a timer at 0 or below.
    const int guessTime = gameTimer > 0 ? std::max(0, 60 - gameTimer) / 10 * 10 : 0;
    analytics.buttonPress("Guessed_correctly", details.set("guessTime", guessTime));
    return show(config, params);
  }
  if (params.isDrawer) analytics.buttonPress("MyDrawing_guessed", details);
  // The parameters are copied into the timer, as this call has returned by the time it fires.
  config.engine.runtime().after(kPause, [&config, params] { show(config, params); });
}

}  // namespace quibbel::game
