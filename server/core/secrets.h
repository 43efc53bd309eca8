// Values that must not be guessed.
#pragma once

#include <string>
#include <string_view>

namespace quibbel::server {

/// 128 unpredictable bits as 32 hexadecimal digits.
std::string randomToken();
/// Compares in a time that does not tell where two texts differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace quibbel::server
