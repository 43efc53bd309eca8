/*
 * Sets up friendships by editing accounts on the server directly, then lets the running client
 * fetch its lists, since the edit alone does not go through the client. The panel and chat helpers
 * follow on from there through taps: openFriends, openChatWith, say.
 */
#include "tests/support/friends.h"

#include "data/db_dealer.h"
#include "server/core/account.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {
namespace {

void addFriend(World& world, const std::string& uid, const std::string& friendUid) {
  // Adds one direction only; a friendship takes a second call with the ids swapped.
  world.server().editAccount(uid, [&](auto& account) { account.friends.push_back(friendUid); });
}

void fetchLists(Player& player) {
  // Shared with the callback, so that an answer that comes after a failed wait still has somewhere
  // to write.
  const auto fetched = std::make_shared<bool>(false);
  player.config().class_.DATABASE_HANDLER->fetchDetails([fetched](auto&) { *fetched = true; });
  player.waitUntil("the friend lists", [&] { return *fetched; });
}

std::string addAbsentPlayer(World& world, Player& acquaintance, const std::string& name) {
  acquaintance.allowText(name);
  return world.server().addAccount(name).uid;
}

}  // namespace

void makeFriends(World& world, Player& a, Player& b) {
  // The first pass gives a the friend b, the second gives b the friend a, and each client fetches
  // after its own account has changed.
  for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    addFriend(world, one->uid(), other->uid());
    one->allowText(other->account().name);
    fetchLists(*one);
  }
}

std::string addAbsentFriend(World& world, Player& player, const std::string& name) {
  std::string uid = addAbsentPlayer(world, player, name);
  addFriend(world, uid, player.uid());
  addFriend(world, player.uid(), uid);
  fetchLists(player);
  return uid;
}

std::string addAbsentRequester(World& world, Player& player, const std::string& name) {
  std::string uid = addAbsentPlayer(world, player, name);
  // Only the player's account changes: the request waits there, and neither is the other's friend
  // yet.
  world.server().editAccount(player.uid(), [&](auto& account) { account.pending.push_back(uid); });
  fetchLists(player);
  return uid;
}

void openFriends(Player& player) {
  openHub(player);
  player.tap("friendsup");
  player.waitFor("friendsdown");
}

void openChatWith(Player& player, const std::string& name) {
  player.tap(name);
  // The search tab belongs to the friends panel, so its absence shows that the chat has taken
  // over.
  player.waitUntilGone("searchtab");
}

void say(Player& player, const std::string& text) {
  player.tap("chat field");
  player.type(text);
  player.tap("sendmsgup");
}

}  // namespace quibbel::test
