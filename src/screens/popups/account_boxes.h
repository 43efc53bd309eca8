// The message boxes that tell of a banned or a warned account.
#pragma once

namespace quibbel {

class popupuiClass;

/// Answers whether there was either to tell of. A ban goes before a warning.
bool showAccountBox(popupuiClass& popup);

}  // namespace quibbel
