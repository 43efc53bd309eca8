/*
 * Shows a notice with the number 200 and a single button that closes it. The number is fixed text,
 * and nothing is granted or stored here.
 */
#include "screens/popups/extra_hearts_card.h"

#include "screens/popups/popup_card.h"
#include "screens/popups/popupui_class.h"

namespace quibbel {
namespace {

class ExtraHeartsCard : public PopupCard {
 public:
  ExtraHeartsCard(Config& config, popupuiClass& popup) : PopupCard(config, popup) {
    addBackdrop();
    // The positions below are fractions of this card, so it must be added first.
    addCard("additionalhearts");
    newText(config_, group_, {.text = "200", .at = onCard(0.625, 0.615), .fontSize = 100});
    addButton({.art = "okay",
               .label = "Okay",
               .at = onCard(0.5, 1),
               .onRelease = bound(&ExtraHeartsCard::dismiss),
               .sound = AudioManager::CLOSE_BTN});
  }
};

}  // namespace

void extraHeartsPopUp(popupuiClass& popup) { popup.add<ExtraHeartsCard>(); }

}  // namespace quibbel
