/*
 * Turns game words and player names into what the screen shows, with the help of the translations.
 */
#include "screens/game/wording.h"

#include "core/config.h"
#include "core/translations.h"
#include "engine/base/strings.h"

namespace quibbel::game {

std::string displayWord(Config& config, std::string_view word) {
  return config.class_.TRANSLATIONS->getWord(lowerCase(word));
}

std::string displayName(Config& config, const std::string& name) {
  // Just these two spellings count as nameless; "GUEST" is shown as it stands.
  const bool nameless = name.empty() || name == "guest" || name == "Guest";
  return nameless ? config.class_.TRANSLATIONS->find("Guest") : name;
}

bool hasAsianFlow(const Config& config) {
  return config.globals.lang == "zh" || config.globals.lang == "ja";
}

}  // namespace quibbel::game
