// What the account pop-ups accept. Lengths count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace quibbel::account {

inline constexpr int kLongestName = 16;

/// Whether the server has issued this id, to a guest or to a registered player.
bool isAccountId(std::string_view uid);

// The hints of the sign-up, in English. A valid value has none.

inline constexpr std::string_view kEmailHint =
    "*The e-mail may have at most 50 characters\n*and must not contain certain characters";
inline constexpr std::string_view kNoNameHint = " * No username entered\n";
inline constexpr std::string_view kLongNameHint = " * A username has at most 16 characters\n";
inline constexpr std::string_view kNameCharactersHint =
    "* A username may hold only letters, digits,\nhyphens and underscores";
inline constexpr std::string_view kNoPasswordHint = " * No password entered\n";
inline constexpr std::string_view kShortPasswordHint = " * A password has at least 2 characters\n";
inline constexpr std::string_view kLongPasswordHint = " * A password has at most 16 characters\n";

std::string_view emailHint(std::string_view email);
std::string_view userNameHint(std::string_view name);
std::string_view passwordHint(std::string_view password);

// The messages of the name choice, in English.

inline constexpr std::string_view kNameTaken =
    "Username already exists! Please\n         try a different name.";
inline constexpr std::string_view kBadCharacters =
    "        Only  a-z,  0-9  and      \nspecial characters  .  -  _   are allowed";

/// What is wrong with a name as it is being typed in a display language, if anything.
std::string_view chosenNameMessage(std::string_view name, std::string_view language);

/// The two levels that the typed confirmation of a progress choice sets against each other, the
/// device's first, laid out to sit in the room that the question leaves in a display language.
std::string levelsText(std::string_view language, int current, int previous);

}  // namespace quibbel::account
