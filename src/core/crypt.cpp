/*
 * Boils the user name down to five numbers and uses their JSON text as the message of an HMAC-MD5
 * keyed with the password.
 */
#include "core/crypt.h"

#include "core/settings.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/io/digest.h"

namespace quibbel {

std::string digestMessage(std::string_view userName, const DigestRules& rules) {
  const int length = textLength(userName);
  const auto byte = [&](std::size_t index, int fallback) {
    if (index >= userName.size()) return fallback;
    return static_cast<unsigned char>(userName[index]) % rules.divisor;
  };
  // With divisor 10, fallback 7 and constant 3, "Al" gives [5,10,3,11,9]. A fallback is not
  // reduced by the divisor, and the fourth number can hold the length twice.
  return Json::array({byte(0, rules.fallback), byte(1, rules.fallback) + length, rules.constant,
                      byte(3, rules.fallback + length) + length, byte(4, rules.fallback + length)})
      .dump();
}

std::string simpleHash(std::string_view password, std::string_view userName,
                       const DigestRules& rules) {
  return hmacMd5(password, digestMessage(userName, rules));
}

}  // namespace quibbel
