/*
 * Builds the error that an `Entry` raises when it is used while empty, naming its key.
 */
#include "core/registries.h"

#include <stdexcept>
#include <string>

namespace quibbel {

void throwNotLoaded(const char* key) {
  throw std::runtime_error(std::string(key) + " is not loaded");
}

}  // namespace quibbel
