// The pop-up card that explains why voice chat needs the microphone.
#pragma once

#include "engine/base/callback.h"

namespace quibbel {

class popupuiClass;

struct voicePermissionParams {
  /// Runs on Okay, and has to close the pop-up.
  Callback okFun;
  /// Adds a close button, which counts the card as shown.
  bool settings = false;
};

void voicePermission(popupuiClass& popup, const voicePermissionParams& params);

}  // namespace quibbel
