// How a password is kept. Clients send a fast digest of it, which is itself good for logging in, so
// that digest is salted and stretched before it is stored.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "server/options.h"

namespace quibbel::server {

/// The record to store, with a new salt. `cost` is the base-2 logarithm of scrypt's N.
Json sealPassword(std::string_view digest, int cost);
bool passwordFits(const Json& sealed, std::string_view digest);
/// The digest that a client sends for this password and login name, by the clients' rules.
std::string passwordDigest(std::string_view password, std::string_view name,
                           const DigestRules& rules);

}  // namespace quibbel::server
