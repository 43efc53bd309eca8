// The pop-up cards of a party: three questions, and the rules of its voice chat.
#pragma once

#include <functional>
#include <string>

#include "screens/popups/popupui_class.h"

namespace quibbel {

struct startPartyParams {
  /// Learns whether strangers may join the game.
  std::function<void(bool allowRandoms)> yesFun;
  Callback noFun;
};

struct partyInviteParams {
  std::string fromUserName;
  Callback yesFun;
  Callback noFun;
};

/// Reads `msg`, `yesFun` and `noFun`. After YES, closing the pop-up is left to `yesFun`.
void leavePartyOrNot(popupuiClass& popup, const confirmPopupParams& params);
void startPartyPopup(popupuiClass& popup, const startPartyParams& params);
void partyInvite(popupuiClass& popup, const partyInviteParams& params);
void voiceChatWarningPopup(popupuiClass& popup);

}  // namespace quibbel
