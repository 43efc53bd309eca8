/*
 * Judges typed values and account ids, and lays out the level text, with functions that keep no
 * state. An empty answer from a checking function means that the value is valid; otherwise it is
 * an English text for the caller to translate or show.
 */
#include "screens/menu/account/rules.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace quibbel::account {
namespace {

constexpr int kShortestEmail = 4;
constexpr int kLongestPassword = 16;

// Takes one whole, non-empty character. Its first byte decides: "é" in UTF-8 starts with 195, so
// it passes. The cast matters because a plain char may be signed, which would make such a byte
// negative.
bool suitsSignUpName(std::string_view character) {
  const bool beyondAscii = static_cast<unsigned char>(character.front()) >= 128;
  const std::string_view first = character.substr(0, 1);
  return beyondAscii || isAlphanumeric(first) || first == "-" || first == "_";
}

bool suitsChosenName(char byte) {
  return isAlphanumeric({&byte, 1}) || byte == '.' || byte == '_' || byte == '-';
}

}  // namespace

// The first character decides: "P12" passes, "1P2" does not, and an empty id finds nothing and
// fails.
bool isAccountId(std::string_view uid) { return uid.find_first_of("PCGU") == 0; }

std::string_view emailHint(std::string_view email) {
  const bool valid = textLength(email) >= kShortestEmail && std::ranges::count(email, '@') == 1 &&
                     email.find('.') != std::string_view::npos;
  return valid ? "" : kEmailHint;
}

std::string_view userNameHint(std::string_view name) {
  // The empty name needs its own test first, since all_of is true for an empty range.
  if (textLength(name) == 0) return kNoNameHint;
  if (textLength(name) > kLongestName) return kLongNameHint;
  if (std::ranges::all_of(characters(name), suitsSignUpName)) return "";
  return kNameCharactersHint;
}

std::string_view passwordHint(std::string_view password) {
  const int length = textLength(password);
  if (length == 0) return kNoPasswordHint;
  if (length == 1) return kShortPasswordHint;
  return length > kLongestPassword ? kLongPasswordHint : "";
}

std::string_view chosenNameMessage(std::string_view name, std::string_view language) {
  // German skips the character test but keeps the minimum of 4, so a two-letter name fails in "de"
  // and passes in "zh".
  if (language != "de" && !std::ranges::all_of(name, suitsChosenName)) return kBadCharacters;
  const bool latin = language == "en" || language == "de";
  const int length = textLength(name);
  if (length >= (latin ? 4 : 1) && length <= kLongestName) return "";
  return latin ? " Username should be of length 4 to 16 characters "
               : " Username should be of length 1 to 16 characters ";
}

std::string levelsText(std::string_view language, int current, int previous) {
  const std::string now = std::to_string(current);
  const std::string then = std::to_string(previous);
  if (language == "zh") return "lvl " + now + std::string(48, ' ') + "lvl " + then;
  if (language == "ja") return std::string(5, ' ') + now + "\n" + then;
  if (language == "de") return "lvl " + now + "\n" + std::string(31, ' ') + "lvl " + then;
  return std::string(5, ' ') + "lvl " + now + "\n" + std::string(14, ' ') + "lvl " + then;
}

}  // namespace quibbel::account
