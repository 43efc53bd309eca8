// Android's system bars come back whenever the keyboard or another activity has been in front.
#pragma once

namespace quibbel {

class Config;

/// Hides the system bars on Android; does nothing elsewhere.
void hideSoftKeysGlobalFunc(const Config& config);
/// Takes the focus from any text field, and hides the system bars.
void dismissKeyboard(const Config& config);

}  // namespace quibbel
