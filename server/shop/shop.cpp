/*
 * Sells goods through one route for each kind. `sell` wraps a grant function, which finds the
 * price, charges the account and adds the goods, and then puts the balance into the reply.
 * `sellPacks` builds such a function for goods that are merely counted. Refusals are thrown by
 * `charge`, before anything is taken or added.
 */
#include "server/shop/shop.h"

#include <algorithm>

#include "server/shop/goods.h"

namespace quibbel::server {
namespace {

/// The client names the price that it showed, and nothing is sold at any other.
void charge(Account& account, const Json& body, std::optional<int> price) {
  // Must come first, since the lines below read the price out of the optional.
  if (!price) throw Refusal("not on sale");
  // A request without the field counts as naming 0, which suits goods earned by ads but is refused
  // for a pack at 700.
  if (body["coinsToMinus"].asDouble(kForAds) != *price) throw Refusal("wrong price");
  if (account.coins < *price) throw Refusal::cannotAfford();
  account.coins -= *price;
}

/// What is owned already costs nothing, so that a purchase whose reply was lost can be repeated.
template <class Id>
Json buyOnce(Account& account, const Json& body, std::vector<Id>& owned, const Id& id,
             std::optional<int> price) {
  // For an owned item the price is not even compared. Otherwise the charge precedes the push, so a
  // refusal leaves the list unchanged.
  if (std::ranges::count(owned, id) == 0) {
    charge(account, body, price);
    owned.push_back(id);
  }
  return Json::arrayOf(owned);
}

Json grantAvatar(Account& account, const Json& body) {
  const std::string id = body["avatarId"].asString();
  return buyOnce(account, body, account.avatars, id, priceOf(avatarShelves(), id));
}

Json grantFrame(Account& account, const Json& body) {
  const std::string id = body["fid"].asString();
  return buyOnce(account, body, account.frames, id, priceOf(frameShelves(), id));
}

Json grantToolOrColour(Account& account, const Json& body) {
  const Json& id = body["toolId"];
  // A number is a colour and anything else a tool. The list from `buyOnce` is dropped, because the
  // reply comes from `drawingTools`.
  if (id.number()) {
    buyOnce(account, body, account.colours, id.asInt(), priceOfColour(id.asInt()));
  } else {
    buyOnce(account, body, account.tools, id.asString(), priceOf(toolShelves(), id.asString()));
  }
  return drawingTools(account);
}

Json grantCoins(Account& account, const Json& body) {
  const int count = body["coins"].asInt();
  // Refuses zero and negative counts too, as no price exists for them.
  charge(account, body, priceOfCoins(count));
  return account.coins += count;
}

}  // namespace

Shop::Shop(Context& context) : Actor(context) {
  sell("updateAvatars", "avatars", grantAvatar);
  sell("updateFrame", "frames", grantFrame);
  sell("updateDrawingToolsByToolsId", "drawingTools", grantToolOrColour);
  sell("updateCoins", "coins", grantCoins);
  sellPacks("updatePowerUps", "powerUps", "powerUps", &Account::powerUps);
  sellPacks("updateHints", "hints", "hintCount", &Account::freeHints);
  sellPacks("updateSwapWord", "swapWord", "swapWordCount", &Account::freeSwaps);
  sellPacks("updateExtendTime", "extendTime", "extendTimeCount", &Account::freeExtensions);
}

void Shop::sell(const std::string& name, const std::string& replyKey,
                std::function<Json(Account&, const Json&)> grant) {
  // Captures copies of the key and the grant, because the route outlives this call.
  route("connector.dataBaseHandler." + name, Access::keyed, [=, this](const Request& request) {
    Account& account = context_.accounts.edit(request.uid);
    Json reply = Json::object({{replyKey, grant(account, request.body)}});
    // Read after the grant, which changes the balance.
    reply.set("coins", account.coins);
    return reply;
  });
}

void Shop::sellPacks(const std::string& name, const std::string& bodyKey,
                     const std::string& replyKey, int Account::*stock) {
  sell(name, replyKey, [=](Account& account, const Json& body) -> Json {
    const int count = body[bodyKey].asInt();
    charge(account, body, priceOfPack(count));
    // Answers the new total, not the pack: 3 hints and a pack of 5 give 8, for 700 coins.
    return account.*stock += count;
  });
}

}  // namespace quibbel::server
