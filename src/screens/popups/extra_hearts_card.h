// The card that tells a long-standing player, once, about the additional hearts.
#pragma once

namespace quibbel {

class popupuiClass;

void extraHeartsPopUp(popupuiClass& popup);

}  // namespace quibbel
