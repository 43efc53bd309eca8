// Brings a stored JSON tree level with a wanted one by copying only what differs, so that saving a
// large tree again after a small change costs little more than comparing it.
#pragma once

#include "engine/base/json.h"

namespace quibbel {

/// Makes `stored` equal to `wanted`, in its order, and copies only the values that differ.
/// Answers whether any did; an order alone is no change.
bool takeChanges(Json& stored, const Json& wanted);

}  // namespace quibbel
