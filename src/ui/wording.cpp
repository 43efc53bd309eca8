/*
 * Shapes short texts by plain string work, taking the place suffixes from the translations.
 */
#include "ui/wording.h"

#include "core/config.h"
#include "core/translations.h"
#include "engine/base/strings.h"

namespace quibbel {

std::string cutName(std::string_view name, int limit) {
  // The limit counts bytes, so cutting a UTF-8 name could split a character; such names therefore
  // stay whole.
  return std::string(isAlphanumeric(name) ? name.substr(0, limit) : name);
}

std::string inCapitals(std::string_view text) {
  std::string result = upperCase(text);
  for (const auto& [small, capital] : {std::pair("ä", "Ä"), {"ö", "Ö"}, {"ü", "Ü"}}) {
    result = replaceAll(result, small, capital);
  }
  return replaceAll(result, "ß", "SS");
}

std::string placeSuffix(Config& config, int place) {
  constexpr const char* kPodium[] = {"st", "nd", "rd"};
  // Place 2 reads kPodium[1], "nd"; 0, 4 and negative places take "th" without indexing the array.
  return config.class_.TRANSLATIONS->find(place >= 1 && place <= 3 ? kPodium[place - 1] : "th");
}

std::string placeText(Config& config, int place) {
  return std::to_string(place) + placeSuffix(config, place);
}

}  // namespace quibbel
