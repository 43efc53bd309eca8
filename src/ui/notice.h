// The short notice that slides up from the bottom edge, stays a second and slides away.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace quibbel {

class Config;

struct NoticeParams {
  /// In English. Without it nothing is shown and nothing is called.
  std::string text;
  double fontSize = 60;
  bool dontTransalte = false;
};

/// The notice lies above every screen and outlives its maker. It takes the place of one that is
/// still showing; `onGone` runs when it has gone, either way.
void showGreenPopupWithText(Config& config, const NoticeParams& params, Callback onGone = {});

}  // namespace quibbel
