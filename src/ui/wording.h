// How names and places are written on screen.
#pragma once

#include <string>
#include <string_view>

namespace quibbel {

class Config;

/// Cuts a name of ASCII letters and digits to `limit`. Any other name stays whole, so give its text
/// a `maxWidth` too.
std::string cutName(std::string_view name, int limit);

/// The text in capitals, German umlauts included.
std::string inCapitals(std::string_view text);

/// "st", "nd", "rd" or "th" in the display language.
std::string placeSuffix(Config& config, int place);
/// The number with its suffix, as in "2nd".
std::string placeText(Config& config, int place);

}  // namespace quibbel
