// Draw codes: the 18 characters in which one draw event travels to the other players and is stored.
#pragma once

#include <optional>
#include <string>

#include "engine/base/json.h"

namespace quibbel::server {

/// No turn keeps more codes than this.
inline constexpr std::size_t kMostDrawCodes = 30'000;

/// Built from the event's known fields alone; nothing for an event that no client would make.
std::optional<std::string> drawCode(const Json& event);
/// Whether the code puts paint on the canvas.
bool isMark(const std::string& code);
bool isExtension(const Json& event);

}  // namespace quibbel::server
