/*
 * Turns an item and its tier into what a card shows, what the purchase grants and what it costs.
 * `makeShopOffer` lets `describe` choose picture, name and grant, then adds the price for the tier
 * paid in coins. Nothing is kept here: prices, tool ids and amounts are read from the catalogue at
 * each call.
 */
#include "screens/shop/offers.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace quibbel::shop {
namespace {

// For a tool of the rare tier that the tier table does not list.
constexpr int kOtherToolPrice = 500;

std::string capitalised(const std::string& word) {
  return upperCase(sub(word, 1, 1)) + sub(word, 2);
}

// Common and epic have one price for all their tools. In the rare tier the prices follow the order
// of the tier table: the third tool there costs `costs.rare.at(2)`, so the two lists must be kept
// in step.
int toolCost(const Catalogue& catalogue, ShopTier tier, const std::string& name) {
  const auto& costs = catalogue.getShopRequirment().highlighter;
  if (tier != ShopTier::rare) return tier == ShopTier::epic ? costs.epic : costs.common;
  const ItemIds& tools = catalogue.shopTierTable().tools.rare;
  const auto tool = std::ranges::find(tools, name);
  return tool == tools.end() ? kOtherToolPrice : costs.rare.at(tool - tools.begin());
}

// Any kind but "hint" and "swap" is taken for the time extension. `times` goes to both the card
// and the grant, so the number shown is the number given.
shopOffer gameItemOffer(const std::string& kind, int times) {
  const auto offer = [&](const char* frame, const char* name) -> shopOffer {
    return {ItemType::gameRelated, frame, name, times, {kind, kind, times}};
  };
  if (kind == "hint") return offer("hintbig", "Hint");
  if (kind == "swap") return offer("wordswapicon", "Word Swap");
  return offer("timeextendicon", "Time Extend");
}

shopOffer describe(const Catalogue& catalogue, ShopTier tier, const Item& item) {
  const std::string text = item.value.asString();
  const auto offer = [&](std::string frame, std::string name, ShopGrant grant) -> shopOffer {
    return {item.type, std::move(frame), std::move(name), std::nullopt, std::move(grant)};
  };
  switch (item.type) {
    case ItemType::powerUp:
      return offer("power1", "", {"powerUp", "powerUp", item.value.asInt()});
    case ItemType::coins:
      return offer("coin1", "", {"coins", "coins", item.value.asInt()});
    case ItemType::gameRelated:
      // The lower end of the tier's range is the number of uses granted.
      return gameItemOffer(text, catalogue.shopTierTable().gameRelated[tier].value().min);
    case ItemType::colors:
      return offer("colour" + text, "Colour", {"colour", item.value, 1});
    case ItemType::highlighter: {
      // A tool for which the catalogue answers an empty id is granted under its name.
      const std::string id = catalogue.getIdofDrawTool(text);
      return offer(text, capitalised(text), {"tool", id.empty() ? text : id, 1});
    }
    case ItemType::avatars:
      return offer(text, "Avatar", {"avatar", text, 1});
    case ItemType::frames:
      // Frames are described after the switch, so the function returns on every path without a
      // `default` that would hide a type added later.
      break;
  }
  return offer(text, "Frame", {"frame", text, 1});
}

}  // namespace

// Also part of picture names, such as "slotrare" and "tag_epic", and of the purchase report, so a
// changed key needs its pictures renamed.
std::string tierKey(ShopTier tier) { return ByTier<std::string>{"common", "rare", "epic"}[tier]; }

std::string tierName(ShopTier tier) { return capitalised(tierKey(tier)); }

int offerCost(const Catalogue& catalogue, ShopTier tier, const Item& item) {
  const ShopRequirement& costs = catalogue.getShopRequirment();
  switch (item.type) {
    case ItemType::powerUp:
      return costs.powerUp[tier];
    case ItemType::coins:
      return costs.coins[tier];
    case ItemType::gameRelated:
      return costs.gameRelated[tier];
    case ItemType::colors:
      return costs.colors[tier];
    case ItemType::avatars:
      return costs.avatars[tier];
    case ItemType::frames:
      return costs.frames[tier];
    case ItemType::highlighter:
      break;
  }
  return toolCost(catalogue, tier, item.value.asString());
}

shopOffer makeShopOffer(const Catalogue& catalogue, ShopTier tier, const Item& item) {
  shopOffer offer = describe(catalogue, tier, item);
  // The card takes its price from `offerCost` as well, so the sum shown is the sum sent with the
  // purchase.
  if (isPaidInCoins(tier)) offer.serverArr.coinsToMinus = offerCost(catalogue, tier, item);
  return offer;
}

// Compares type and value; the ads watched for the offer play no part.
bool isOfferListed(const Offers& offers, const Item& item) {
  return std::ranges::count(offers, item, &Offer::item) > 0;
}

// With the ids 4, 9 and 2, the colour 9 gives 2. An offer of another type gives 1 even if its id
// is in the list.
int getWatchAdsCount(const shopOffer& offer, const std::vector<Json>& ids) {
  const auto id = std::ranges::find(ids, offer.serverArr.id);
  if (offer.mainType != ItemType::colors || id == ids.end()) return 1;
  return static_cast<int>(id - ids.begin()) + 1;
}

}  // namespace quibbel::shop
