// The message boxes for a reward that did not come. Each takes the place of the current pop-up.
#pragma once

#include "engine/base/callback.h"

namespace quibbel {

class Config;

/// The video could not be shown, or was not watched to its end.
void showNoAdsMessage(Config& config, Callback okFun = {});
/// The server has answered, but has granted nothing.
void showRefusalMessage(Config& config);

}  // namespace quibbel
