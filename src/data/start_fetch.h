// What happens to a good reply of `dbDealer::fetchDetails`.
#pragma once

#include <string>

#include "data/replies.h"

namespace quibbel {

class Config;
class DataHost;

namespace data {

/// Stores all of the reply but its friends. `ownUid` is the account that asked.
void storeStartDetails(Config& config, DataHost& host, const Json& reply,
                       const std::string& ownUid);

/// Fetches and stores the entries behind the reply's four lists of ids. Then `callback` gets the
/// reply, with the entries in the place of the ids.
void fetchFriendLists(Config& config, const Json& reply, bool notify, ReplyCallback callback);

}  // namespace data
}  // namespace quibbel
