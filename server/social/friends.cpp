#include "server/social/friends.h"

#include "engine/base/strings.h"
#include "server/game/library.h"
#include "server/social/relations.h"

namespace quibbel::server {
namespace {

constexpr std::size_t kMostFound = 20;
/// Each keystroke of a name searches: enough for a few names a minute from each device, and for a
/// household's.
constexpr int kSearchesByConnection = 60;
constexpr int kSearchesByAddress = 200;
constexpr double kMinute = 60'000;

Json named(const std::string& uid) { return Json::object({{"f_UID", uid}}); }

}  // namespace

Friends::Friends(Context& context, const Library& library)
    : Actor(context),
      library_(library),
      searches_(kSearchesByConnection, kSearchesByAddress, kMinute) {
  // The names of registered players alone, in the order in which they are found, so that a search
  // reads neither the guests nor anyone's record, and stops at the first that it keeps. An older
  // database is indexed here too.
  context_.database.define(R"(
      CREATE INDEX IF NOT EXISTS registered_names ON accounts (length(name), name, uid)
        WHERE uid >= 'P' AND uid < 'Q')");
  route("connector.dataBaseHandler.searchFriends", Access::keyed, &Friends::search);
  route("connector.dataBaseHandler.suggestedFriends", Access::keyed, &Friends::suggest);
  route("connector.friendsHandler.checkFriendListAndAccept", Access::player, &Friends::accept);
  route("connector.friendsHandler.removeFriendReq", Access::player, &Friends::decline);
  route("connector.friendsHandler.unFriend", Access::player, &Friends::unfriend);
  route("connector.friendsHandler.blockFriend", Access::player, &Friends::block);
  route("connector.friendsHandler.removeBlockFriend", Access::player, &Friends::unblock);
}

/// The shortest names come first, so that an exact match is never crowded out.
Json Friends::search(const Request& request) {
  const std::string text = all_trim(request.body["searchText"].asString());
  if (text.empty()) return Json::array();
  searches_.take(request.client, runtime_.now(), "too many searches");
  std::vector<std::string> uids;
  for (const Json& row :
       context_.database.rows("SELECT uid FROM accounts INDEXED BY registered_names "
                              "WHERE uid >= 'P' AND uid < 'Q' AND instr(lower(name), lower(?)) > 0 "
                              "ORDER BY length(name), name LIMIT 200",
                              {text})) {
    uids.push_back(row["uid"].asString());
  }
  return entriesFor(context_.accounts.get(request.uid), uids);
}

/// The friends of the player's friends.
Json Friends::suggest(const Request& request) {
  const Account& account = context_.accounts.get(request.uid);
  std::vector<std::string> uids;
  for (const std::string& friendUid : account.friends) {
    for (const std::string& uid : context_.accounts.get(friendUid).friends) {
      if (!isListed(account.friends, uid)) addToList(uids, uid);
    }
  }
  return entriesFor(account, uids);
}

Json Friends::entriesFor(const Account& account, const std::vector<std::string>& uids) {
  Json entries = Json::array();
  for (const std::string& uid : uids) {
    const Account& other = context_.accounts.get(uid);
    if (uid == account.uid || blockStandsBetween(account, other)) continue;
    entries.push(context_.friendEntry(other));
    if (entries.size() == kMostFound) break;
  }
  return entries;
}

Json Friends::accept(const Request& request) {
  Account& account = context_.accounts.edit(request.uid);
  Account& other = otherOf(request);
  if (!isListed(account.pending, other.uid) && !areFriends(account, other)) {
    throw Refusal("no such request");
  }
  befriend(account, other);
  return context_.friendEntry(other);
}

Json Friends::decline(const Request& request) {
  const std::string uid = namedId(request.body, "f_UID");
  std::erase(context_.accounts.edit(request.uid).pending, uid);
  return named(uid);
}

Json Friends::unfriend(const Request& request) {
  Account& other = otherOf(request);
  part(context_.accounts.edit(request.uid), other);
  return named(other.uid);
}

Json Friends::block(const Request& request) {
  // A practice player has no account and never writes, so there is nothing to store.
  if (const Account* bot = library_.practicePlayer(request.body["f_UID"].asString())) {
    return publicDetails(*bot);
  }
  Account& account = context_.accounts.edit(request.uid);
  Account& other = otherOf(request);
  part(account, other);
  addToList(account.blocked, other.uid);
  return context_.friendEntry(other);
}

Json Friends::unblock(const Request& request) {
  const std::string uid = namedId(request.body, "f_UID");
  std::erase(context_.accounts.edit(request.uid).blocked, uid);
  return named(uid);
}

Account& Friends::otherOf(const Request& request) {
  const std::string uid = request.body["f_UID"].asString();
  if (uid == request.uid) throw Refusal("not another player");
  return context_.accounts.edit(uid);
}

/// The other is told the same whether they were unfriended or blocked.
void Friends::part(Account& account, Account& other) {
  if (areFriends(account, other)) {
    context_.clients.push(other.uid,
                          Json::object({{"msgType", "uf"}, {"ufEvent", named(account.uid)}}));
  }
  separate(account, other);
}

}  // namespace quibbel::server
