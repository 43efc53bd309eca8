// Reads a particle-emitter file, which is flat XML such as <speed value="100"/>.
#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace quibbel {

class Assets;

namespace Pex {

/// The emitter's settings as one record: a `value` goes under its element's name, and any other
/// attribute under the two names joined ("gravityx"). Throws when the file is missing.
Json load(const Assets& assets, std::string_view fileName, std::string_view textureFileName = {});

}  // namespace Pex
}  // namespace quibbel
