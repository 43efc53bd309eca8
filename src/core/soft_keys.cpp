
/*
 * Dismisses the keyboard and then hides the system bars, in that order because the keyboard brings
 * them back.
 */
#include "core/config.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/widgets/keyboard.h"

namespace quibbel {

void hideSoftKeysGlobalFunc(const Config& config) {
  if (config.getPlatform() == "android") config.engine.device().enterImmersiveMode();
}

void dismissKeyboard(const Config& config) {
  config.engine.keyboard().dismiss();
  hideSoftKeysGlobalFunc(config);
}

}  // namespace quibbel
