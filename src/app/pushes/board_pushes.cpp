/*
 * Each handler looks up the live board or turbo overlay, hands it the values of the push, and does
 * nothing when there is none. No state is kept here between pushes, so one that comes too early or
 * too late is simply dropped.
 */
#include "app/pushes/board_pushes.h"

#include "net/push_codes.h"
#include "screens/game/game_class.h"
#include "screens/results/inter_score_board.h"
#include "screens/results/turbo/turbo_game_class.h"

namespace quibbel::pushes {

void onBoardCountdown(const PushContext& context, const Json& push) {
  const auto board = inter_scoreBoard::getInstance(context.config);
  if (!board) return;
  const Json& limit = push["dispTime"];
  // Without a number in dispTime the board gets an empty optional and not 0, so it can tell a
  // missing limit from a limit of zero.
  board->setCountDownText(push["timer"].asInt(),
                          limit.number() ? std::optional(limit.asInt()) : std::nullopt);
}

void onTurboCountdown(const PushContext& context, const Json& push) {
  const auto turbo = turboGameClass::getInstance(context.config);
  if (!turbo) return;
  turbo->setCountDownText(push["timer"].asInt());
  if (push[push::SWAP_WORD]) turbo->banners().fadeOutYouWordToDraw(push["timer"].asInt());
}

void onTurboWordSelect(const PushContext& context, const Json& /*push*/) {
  if (const auto turbo = turboGameClass::getInstance(context.config)) turbo->group().toFront();
}

void onTurboReveal(const PushContext& context, const Json& push) {
  const auto turbo = turboGameClass::getInstance(context.config);
  if (!turbo) return;
  const auto game = gameClass::getInstance(context.config);
  // The scores need both a live game and the field in the push; the transition below runs without
  // either.
  if (game && push["score"]) game->setScore(scoreEntry::listFromJson(push["score"]));
  turbo->automaticTransition();
}

void onTurboTurnEnd(const PushContext& context, const Json& push) {
  const auto turbo = turboGameClass::getInstance(context.config);
  if (!turbo || !push["gameOver"].isTrue()) return;
  results::TurboBanners& banners = turbo->banners();
  // The callback holds the banners by reference, so they must still exist when it is called.
  banners.takeTransitionsToTop({.callback = [&banners] { banners.gameEndsInTransition(); }});
}

}  // namespace quibbel::pushes
