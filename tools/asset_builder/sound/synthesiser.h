// Turns a piece into samples: sine partials and filtered noise, a little room, and one loudness.
#pragma once

#include <vector>

#include "tools/asset_builder/sound/score.h"

namespace quibbel::assets {

inline constexpr int kSampleRate = 44100;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// What rings on past the end of a loop is laid over its start, so that the seam cannot be heard.
Samples synthesise(const Piece& piece);

}  // namespace quibbel::assets
