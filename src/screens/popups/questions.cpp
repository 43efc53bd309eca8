/*
 * Builds the yes-or-no cards on a shared base: the `Question` constructor draws the dimmer and the
 * card, then the derived constructor adds its content and the two answers. The order matters,
 * since everything is placed and sized by `card_`.
 */
#include "screens/popups/questions.h"

namespace quibbel::popups {
namespace {

constexpr double kAnswerInset = 130;

}  // namespace

Question::Question(Config& config, popupuiClass& popup) : PopupCard(config, popup) {
  addDimmer();
  addCard();
}

void Question::addAnswers(const Answer& left, const Answer& right) {
  addAnswer(left, 0.28);
  addAnswer(right, 0.72);
}

// Centres the button 130 above the card's lower edge. The callback holds a copy of `answer`,
// because the one passed in is a temporary that is gone when the player presses.
void Question::addAnswer(const Answer& answer, double x) {
  addButton({.art = answer.art,
             .label = answer.label,
             .at = onCard(x, 1) - Point{0, kAnswerInset},
             .onRelease = bound([this, answer] {
               if (!answer.event.empty()) buttonPress(answer.event);
               callIfSet(answer.action);
               if (answer.closes) dismiss();
             }),
             .sound = answer.sound});
}

QuitQuestion::QuitQuestion(Config& config, popupuiClass& popup, const confirmPopupParams& params)
    : Question(config, popup) {
  // On a card 900 wide the question wraps at 600, or at 750 with `changeWidth`.
  const double width = card_.width() / (params.changeWidth ? 1.2 : 1.5);
  if (params.msg2.empty()) {
    addText(params.msg, onCard(0.5, 0.38), params.fontSize, width, card_.height() * 0.56);
  } else {
    // With a second text the question moves up and gets 0.34 of the card's height instead of 0.56,
    // to leave room beneath it.
    addText(params.msg, onCard(0.5, 0.26), params.fontSize, width, card_.height() * 0.34);
    addText(params.msg2, onCard(0.5, 0.56), params.fontSize, card_.width(), card_.height() * 0.22);
  }
  addAnswers({.art = "yesred",
              .label = "YES",
              .event = params.fromLobby ? "leave_Lobby_yesbtn" : "quitgamepopup_yesbtn",
              .action = params.yesFun},
             {.art = "nogreen",
              .label = "NO",
              .sound = AudioManager::CLOSE_BTN,
              .event = params.fromLobby ? "leave_lobby_nobtn" : "quitgamepopup_nobtn",
              .action = params.noFun});
}

PurchaseQuestion::PurchaseQuestion(Config& config, popupuiClass& popup,
                                   const purchasePopupParams& params)
    : Question(config, popup) {
  addText(params.text, onCard(0.5, 0.17), 60, card_.width() / 1.15, card_.height() * 0.22);
  textures()
      .getTexture(params.isAvatar ? "avathar" : "shop")
      .newImageRect(group_, params.frameName, {.at = onCard(0.5, 0.48)});
  // NO stands on the left here, the other way round than in `QuitQuestion`. Neither answer names
  // an event, so `addAnswer` skips the report.
  addAnswers({.art = "no", .label = "NO", .sound = AudioManager::CLOSE_BTN, .action = params.noFun},
             {.art = "yes", .label = "YES", .action = params.yesFun});
}

}  // namespace quibbel::popups
