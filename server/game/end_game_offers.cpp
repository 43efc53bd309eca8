/*
 * Answers two keyed requests about a finished game: one pays the account's stored winnings a
 * second time, the other grants one prize named in the request body. The account itself holds both
 * limits. The stored winnings are emptied as they are paid, and the prize is tied to the number of
 * games played when it was last granted.
 */
#include "server/game/end_game_offers.h"

#include <algorithm>

namespace quibbel::server {
namespace {

constexpr int kFreeUses = 5;
constexpr int kColoursInAPack = 6;

/// Whether `id` is `prefix` followed by a number from 1 to `count`.
bool isInSet(const std::string& id, const std::string& prefix, int count) {
  for (int number = 1; number <= count; ++number) {
    // Whole strings are compared, so with the prefix n and a count of 19 both n07 and n20 fail.
    if (id == prefix + std::to_string(number)) return true;
  }
  return false;
}

template <class Item>
void addOnce(std::vector<Item>& owned, const Item& item) {
  // A prize that is already owned is not refused; the list just stays free of duplicates.
  if (std::ranges::count(owned, item) == 0) owned.push_back(item);
}

Json grantTool(Account& account, const std::string& id) {
  if (!Json::array({"D4", "D5", "D6", "D7", "D8", "D9", "DD", "DE"}).contains(id)) {
    throw Refusal("no such tool");
  }
  addOnce(account.tools, id);
  if (id == "DD" || id == "DE") {
    // DD adds the colours 7 to 12 and DE adds 13 to 18.
    const int first = (id == "DD" ? 1 : 2) * kColoursInAPack + 1;
    for (int i = 0; i < kColoursInAPack; ++i) addOnce(account.colours, first + i);
  }
  return Json::object({{"drawingTools", drawingTools(account)}});
}

Json grant(Account& account, const Json& prize) {
  // The first field that matches decides, so a body that names several prizes gets one of them.
  if (const std::string id = prize["aid"].asString();
      isInSet(id, "n", 19) || isInSet(id, "hw", 7)) {
    addOnce(account.avatars, id);
    return Json::object({{"avatarDetails", Json::arrayOf(account.avatars)}});
  }
  if (const std::string id = prize["fid"].asString(); isInSet(id, "hf", 6)) {
    addOnce(account.frames, id);
    account.currentFrame = id;
    return Json::object({{"suc", true}, {"fid", id}});
  }
  if (prize["toolId"]) return grantTool(account, prize["toolId"].asString());
  for (const auto& [kind, count] :
       {std::pair("hint", &account.freeHints), std::pair("extend", &account.freeExtensions),
        std::pair("swap", &account.freeSwaps)}) {
    if (!prize[kind]) continue;
    *count += kFreeUses;
    return Json::object({{"rewards", rewardsRecord(account)}});
  }
  throw Refusal("no such prize");
}

}  // namespace

EndGameOffers::EndGameOffers(Context& context) : Actor(context) {
  route("connector.dataBaseHandler.doubleCoinsAndHearts", Access::keyed,
        &EndGameOffers::doubleWinnings);
  route("connector.dataBaseHandler.endGameWatchAndClaimRewards", Access::keyed,
        &EndGameOffers::claimPrize);
}

/// Pays what the game has paid, whatever amounts the client names.
Json EndGameOffers::doubleWinnings(const Request& request) {
  Account& account = context_.accounts.edit(request.uid);
  if (account.doubleable.coins == 0) throw Refusal("nothing to double");
  // Taking and emptying in one step makes a repeated request find no coins and be refused.
  const Winnings again = std::exchange(account.doubleable, {});
  account.coins += again.coins;
  account.powerUps += again.powerUps;
  return Json::object({{"totalCoins", account.coins}, {"life", lifeText(account, context_.now())}});
}

Json EndGameOffers::claimPrize(const Request& request) {
  Account& account = context_.accounts.edit(request.uid);
  // After a prize at 12 games, the next is refused until the count reaches 13.
  if (account.lastPrizeGame >= account.statistics.games) throw Refusal("already claimed");
  Json reply = grant(account, request.body);
  // Set only after grant has returned, so a refused prize does not use up the claim.
  account.lastPrizeGame = account.statistics.games;
  return reply;
}

}  // namespace quibbel::server
