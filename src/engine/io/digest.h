// Message digests.
#pragma once

#include <string>
#include <string_view>

namespace quibbel {

/// HMAC-MD5 (RFC 2104) as 32 lower-case hexadecimal digits.
std::string hmacMd5(std::string_view key, std::string_view message);

}  // namespace quibbel
