/*
 * Draws a weighted random prize, adds it to the player's account and answers with the prize and
 * the new totals. `spin` first counts the player's rows in the `spins` table, then draws until
 * `pay` accepts a prize, and adds a row unless the prize was another spin. The rows hold no date:
 * they go when `DailyReward` announces a claim, which calls `renewSpins`.
 */
#include "server/shop/wheel.h"

#include <algorithm>
#include <numeric>

#include "server/game/daily_reward.h"
#include "server/shop/goods.h"

namespace quibbel::server {
namespace {

constexpr int kSpinsPerDay = 3;

/// The places on the wheel, by the ids that clients know them by.
enum Place {
  kTool = 1,
  kPowerUps,
  kColour,
  kAgain,
  kNoAds,
  kAgainToo,
  kHints,
  kAvatar,
  kExtensions,
  kCoins
};

struct Prize {
  Place place;
  const char* name;
  /// The amount that is written on the wheel.
  int value;
  // The number of lots in `drawPrize`. The weights add up to 100, so they read as percentages: 26
  // lots for coins, 1 for `kNoAds`.
  int weight;
};

constexpr Prize kPrizes[] = {
    {kCoins, "coin", 200, 26},  {kPowerUps, "powerUps", 5, 18}, {kExtensions, "timeextend", 2, 14},
    {kHints, "hint", 3, 14},    {kColour, "colour", 0, 9},      {kAvatar, "avatar", 0, 6},
    {kTool, "tool", 0, 4},      {kAgain, "spinAgain", 0, 4},    {kAgainToo, "spinAgain", 0, 4},
    {kNoAds, "noadicon", 0, 1},
};

const Prize& drawPrize(Random& random) {
  std::vector<const Prize*> lots;
  for (const Prize& prize : kPrizes) lots.insert(lots.end(), prize.weight, &prize);
  return *random.pick(lots);
}

/// Adds one of `pool` that is not owned yet, and names it in the reply.
template <class Id>
bool giveOneOf(std::vector<Id> pool, std::vector<Id>& owned, Random& random, Json& reply) {
  std::erase_if(pool, [&](const Id& id) { return std::ranges::count(owned, id) > 0; });
  // An empty pool leaves `owned` and the reply as they were, so that the caller can simply draw
  // again.
  if (pool.empty()) return false;
  reply.set("itemId", owned.emplace_back(random.pick(pool)));
  return true;
}

std::vector<int> soldColours() {
  // Both ends are sold, hence the + 1: colours 5 to 8 would be four.
  std::vector<int> colours(kLastSoldColour - kFirstSoldColour + 1);
  std::iota(colours.begin(), colours.end(), kFirstSoldColour);
  return colours;
}

/// Fails when the prize has nothing left to give to this player.
bool pay(const Prize& prize, Account& account, Random& random, Json& reply) {
  switch (prize.place) {
    case kTool:
      return giveOneOf({"D5", "D6", "D7", "D9"}, account.tools, random, reply);
    case kColour:
      return giveOneOf(soldColours(), account.colours, random, reply);
    case kAvatar:
      return giveOneOf(avatarShelves().front().ids, account.avatars, random, reply);
    case kNoAds:
      // `std::exchange` sets the flag and answers what it was, so an account that had it already
      // fails here, as a premium one does.
      if (account.premium || std::exchange(account.noAds, true)) return false;
      reply.set("noAds", true);
      break;
    case kAgain:
    case kAgainToo:
      reply.set("spinAgain", true);
      break;
    case kCoins:
      account.coins += prize.value;
      break;
    case kPowerUps:
      account.powerUps += prize.value;
      break;
    case kHints:
      account.freeHints += prize.value;
      break;
    case kExtensions:
      account.freeExtensions += prize.value;
      break;
  }
  return true;
}

}  // namespace

Wheel::Wheel(Context& context, DailyReward& dailyReward) : Actor(context) {
  context_.database.define("CREATE TABLE IF NOT EXISTS spins (uid TEXT NOT NULL)");
  route("connector.dataBaseHandler.getDailySpinRewards", Access::keyed, &Wheel::spin);
  listen(dailyReward.claimed, &Wheel::renewSpins);
}

Json Wheel::spin(const Request& request) {
  Database& database = context_.database;
  const Json used = database.row("SELECT count(*) AS n FROM spins WHERE uid = ?", {request.uid});
  if (used["n"].asInt() >= kSpinsPerDay) throw Refusal("no spins left");

  Account& account = context_.accounts.edit(request.uid);
  Json reply;
  // A prize that cannot be given is replaced by a fresh draw from all the lots. The loop can end
  // because coins, for one, are always payable, and a failed `pay` has changed neither the account
  // nor the reply.
  const Prize* prize = &drawPrize(context_.random);
  while (!pay(*prize, account, context_.random, reply)) prize = &drawPrize(context_.random);
  // Winning another spin uses none up: with two rows stored, the count stays at 2 and the next
  // request still passes the check above.
  if (!reply.has("spinAgain")) database.execute("INSERT INTO spins VALUES (?)", {request.uid});

  // The two spin-again places share a name, so only the id tells them apart.
  reply.set("rewards1", Json::object({{"name", prize->name},
                                      {"id", static_cast<int>(prize->place)},
                                      {"value", prize->value}}));
  reply.set("coins", account.coins).set("powerUps", account.powerUps);
  reply.set("rewards", rewardsRecord(account)).set("drawingTools", drawingTools(account));
  reply.set("avatarDetails", Json::arrayOf(account.avatars));
  return reply;
}

void Wheel::renewSpins(const Account& account) {
  // Unused spins are not carried over: whether one or three were used, the count is 0 afterwards.
  context_.database.execute("DELETE FROM spins WHERE uid = ?", {account.uid});
}

}  // namespace quibbel::server
