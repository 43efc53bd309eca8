/*
 * Puts up the two message boxes with fixed texts; the one about ads passes the caller's okFun on
 * to the pop-up, the other takes no callback.
 */
#include "screens/rewards/failure_messages.h"

#include "screens/popups/popupui_class.h"

namespace quibbel {

void showNoAdsMessage(Config& config, Callback okFun) {
  popupuiClass::replace(config)->okpopup(
      {.headLinetext = "",
       .text = "Sorry, no ads are available right now. Please try again after some time.",
       .FontSize_text = 60,
       .okFun = std::move(okFun),
       .msgg = "disconnected"});
}

void showRefusalMessage(Config& config) {
  showMessage(config, "Something went wrong. Please try again.");
}

}  // namespace quibbel
