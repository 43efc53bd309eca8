// The digest that sign-up and login send in place of the password.
#pragma once

#include <string>
#include <string_view>

namespace quibbel {

struct DigestRules;

/// The five numbers that a user name stands for, as a JSON list without blanks.
std::string digestMessage(std::string_view userName, const DigestRules& rules);
/// 32 hexadecimal digits. The rules are `config.settings.digest`.
std::string simpleHash(std::string_view password, std::string_view userName,
                       const DigestRules& rules);

}  // namespace quibbel
