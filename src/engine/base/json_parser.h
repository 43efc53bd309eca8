// The parser behind `Json::parse`, for a reader that needs another limit on nesting.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/base/json.h"

namespace quibbel {

/// How many lists and objects `Json::parse` allows inside one another.
inline constexpr std::size_t kDeepestJson = 32;

std::optional<Json> parseJson(std::string_view text, std::size_t deepest);

}  // namespace quibbel
