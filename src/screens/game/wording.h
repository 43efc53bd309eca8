// How the game screen writes game words and names.
#pragma once

#include <string>
#include <string_view>

namespace quibbel {
class Config;
}

namespace quibbel::game {

/// An English game word, in whatever case, in the display language.
std::string displayWord(Config& config, std::string_view word);
/// The name as it is, or the translated "Guest" for a player who has none.
std::string displayName(Config& config, const std::string& name);
/// Whether the flow language has layouts of its own, as Chinese and Japanese do.
bool hasAsianFlow(const Config& config);

}  // namespace quibbel::game
