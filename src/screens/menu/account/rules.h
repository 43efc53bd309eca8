// What the account pop-ups accept. Lengths count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace quibbel::account {

inline constexpr int kLongestName = 16;

/// Whether the server has issued this id, to a guest or to a registered player.
bool isAccountId(std::string_view uid);

// The hints of the sign-up, which exist only in Chinese. A valid value has none.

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
