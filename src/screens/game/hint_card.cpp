/*
 * Puts the clue on a pop-up card: backdrop, card art, a heading, the clue itself and a close
 * button. showHintPopup has the given pop-up build the card, which copies the callback out of the
 * parameters, so they need not outlive the call. The close button leads to finish, which dismisses
 * the card and then runs the callback if there is one.
 */
#include "screens/game/hint_card.h"

#include "screens/popups/popup_card.h"
#include "screens/popups/popupui_class.h"

namespace quibbel {
namespace {

constexpr double kFontSize = 60;
constexpr Color kTextColor = kBlack.withAlpha(0.6);

class HintCard : public PopupCard {
 public:
  HintCard(Config& config, popupuiClass& popup, const hintPopupParams& params)
      : PopupCard(config, popup), callBack_(params.callBack) {
    buttonPress("action_lumbro_popUp");
    atlas_ = textures().getTexture("gameScreen");
    addDimmer();
    addCard("hintbase");
    addLine(translate("提示:"), 0.46);
    addLine(params.text, 0.7);
    addButton({.art = "close1",
               .at = onCard(0.95, 0.08),
               .onRelease = bound(&HintCard::finish),
               .sound = AudioManager::CLOSE_BTN});
  }

 private:
  // Takes text that is already in the display language, hence the flag that keeps newText from
  // translating it a second time.
  void addLine(const std::string& text, double y) {
    newText(config_, group_,
            {.text = text,
             .at = onCard(0.5, y),
             .fontSize = kFontSize,
             .color = kTextColor,
             .width = card_.width() * 0.84,
             .maxHeight = card_.height() * 0.36,
             .dontTransalte = true});
  }

  void finish() {
    buttonPress("hint_close_btn");
    dismiss();
    callIfSet(callBack_);
  }

  Callback callBack_;
};

}  // namespace

void showHintPopup(popupuiClass& popup, const hintPopupParams& params) {
  popup.add<HintCard>(params);
}

}  // namespace quibbel
