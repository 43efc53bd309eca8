// A dark veil over everything, with the busy indicator and a line that says what is going on.
#pragma once

#include <string>

#include "engine/scene/display_object.h"

namespace quibbel {

class Config;

struct BusyVeilParams {
  /// In English.
  std::string text;
  double fontSize = 46;
  bool dontTransalte = false;
  double alpha = 0.6;
};

/// Removing the group takes all of it away.
Group newBusyVeil(Config& config, const BusyVeilParams& params);

}  // namespace quibbel
