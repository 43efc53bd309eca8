#include "app/pushes/board_pushes.h"

#include "screens/results/inter_score_board.h"

namespace quibbel {

void onBoardCountdown(const PushContext& context, const Json& push) {
  const auto board = inter_scoreBoard::getInstance(context.config);
  if (!board) return;
  const Json& limit = push["dispTime"];
  board->setCountDownText(push["timer"].asInt(),
                          limit.number() ? std::optional(limit.asInt()) : std::nullopt);
}

}  // namespace quibbel
