/*
 * Answers a client's first fetches from its stored account. The routes that return details and
 * statistics need the key in the body, while the friends route needs only a connection that acts
 * as an account. details sends the ids in each friend list, and friends turns the ids that the
 * client asks for into full entries. Both walk the same table of lists, so their field names
 * agree.
 */
#include "server/entry/start_up.h"

#include <array>

namespace quibbel::server {
namespace {

// Ties a field name in requests and replies to the member of Account that holds the ids, so one
// loop can serve every list.
struct FriendList {
  const char* name;
  std::vector<std::string> Account::*uids;
};

constexpr std::array<FriendList, 4> kFriendLists = {{{"friends", &Account::friends},
                                                     {"pending", &Account::pending},
                                                     {"removed", &Account::removed},
                                                     {"blocked", &Account::blocked}}};

// Avatars, titles and drawing tools go out as JSON text inside a string, not as nested values,
// hence the dump calls. The time is passed in for the life text, which depends on it.
Json profileOf(const Account& account, std::int64_t now) {
  return publicDetails(account)
      .set("avatar", Json::arrayOf(account.avatars).dump())
      .set("title", Json::arrayOf(account.titles).dump())
      .set("drawingTools", drawingTools(account).dump())
      .set("life", lifeText(account, now))
      .set("dailyPowerUps", kDailyPowerUps)
      .set("shouldWarn", account.shouldWarn ? 1 : 0);
}

Json friendIdsOf(const Account& account) {
  Json lists;
  for (const FriendList& list : kFriendLists) {
    lists.set(list.name, Json::arrayOf(account.*list.uids).dump());
  }
  return lists;
}

}  // namespace

StartUp::StartUp(Context& context) : Actor(context) {
  route("connector.dataBaseHandler.fetchDetailsNeedAtStart", Access::keyed, &StartUp::details);
  route("connector.dataBaseHandler.fetchFriendsNeedAtStart", Access::player, &StartUp::friends);
  route("connector.dataBaseHandler.fetchStatsForQBL1", Access::keyed, &StartUp::statistics);
  // No Christmas event is run here, so its track stays at the start.
  route("connector.dataBaseHandler.getChristmasDetails", Access::keyed, [](const Request&) {
    return Json::object({{"christLevel", 1}, {"christNoOfGames", 0}});
  });
}

Json StartUp::details(const Request& request) {
  const Account& account = context_.accounts.get(request.uid);
  Json reply = Json::object({
      {"profile", profileOf(account, context_.now())},
      {"stats", statisticsRecord(account)},
      {"rewards", rewardsRecord(account)},
      {"events_info", Json::object({{"frames", Json::arrayOf(account.frames)}})},
      {"friends", friendIdsOf(account)},
      {"turnDrawCount", account.turnDrawings},
      {"AorB", account.group},
      {"isBanned", account.banned ? 1 : 0},
      {"isPremium", account.premium},
      {"noAds", account.noAds},
  });
  if (!account.picture.empty()) reply.set("picture", account.picture);
  // Emitted last, so that listeners get a reply that already has the account's own fields.
  context_.startingUp.emit(request, reply);
  return reply;
}

/// Answers only for ids that really stand in the player's list of that name.
Json StartUp::friends(const Request& request) {
  const Account& account = context_.accounts.get(request.uid);
  Json reply;
  for (const FriendList& list : kFriendLists) {
    const Json wanted = request.body[list.name].unwrapped();
    Json entries = Json::array();
    // The loop runs over the stored list and not over the request, so the entries keep the stored
    // order. With 12 and 15 stored and 15 and 99 asked for, only 15 is answered. An id whose
    // account is not found is skipped.
    for (const std::string& uid : account.*list.uids) {
      const Account* other = wanted.contains(uid) ? context_.accounts.find(uid) : nullptr;
      if (other != nullptr) entries.push(context_.friendEntry(*other));
    }
    reply.set(list.name, std::move(entries));
  }
  return reply;
}

Json StartUp::statistics(const Request& request) {
  return statisticsRecord(context_.accounts.get(request.uid));
}

}  // namespace quibbel::server
