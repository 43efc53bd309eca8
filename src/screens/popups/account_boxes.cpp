/*
 * Opens the message box that fits the profile's ban or warning mark, and reports whether it opened
 * one. Only a mark of exactly 1 counts, and neither mark is changed here.
 */
#include "screens/popups/account_boxes.h"

#include "data/profile_manager.h"
#include "screens/popups/popupui_class.h"

namespace quibbel {

bool showAccountBox(popupuiClass& popup) {
  const ProfileManager& profile = *popup.config().class_.PROFILE_MANAGER;
  if (profile.getIsBanned() == 1) {
    popup.okpopup({.headLinetext = "Your account is banned!",
                   .text = "This account is permanently suspended due to inappropriate conduct or "
                           "content despite several warnings.",
                   .text2 = "For further details contact customer support",
                   .FontSize_text = 55,
                   .msgg = "Banned",
                   .isBaned = true});
  } else if (profile.getisWarned() == 1) {
    // The isWarned flag holds back the okay button of the box, and pressing that button sets the
    // profile's mark to 0, so the warning is not raised again from the same mark.
    popup.okpopup({.headLinetext = "Warning!",
                   .text =
                       "An extremely high number of reports or excessive negative behaviour has "
                       "been detected on your account.",
                   .text2 = "Further reports or negative behaviour will result in permanent ban",
                   .FontSize_head = 80,
                   .FontSize_text = 55,
                   .msgg = "Warning",
                   .isWarned = true});
  } else {
    return false;
  }
  return true;
}

}  // namespace quibbel
