// What the shop sells: an offer, what it costs, and how it is drawn and granted.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/db_dealer.h"

namespace quibbel::shop {

/// In the order of the cards. `highlighter` stands for every drawing tool.
enum class ItemType { powerUp, coins, gameRelated, colors, highlighter, avatars, frames };

inline constexpr ShopTier kTiers[] = {ShopTier::common, ShopTier::rare, ShopTier::epic};

/// No tier holds the same item twice, so an item also names its offer.
struct Item {
  ItemType type;
  /// An amount, a colour's number, "hint", "swap" or "timeOut", a tool's name, or an id.
  Json value;

  bool operator==(const Item&) const = default;
};

struct Offer {
  Item item;
  /// The ads that have been watched for it.
  int ads = 0;
};

using Offers = std::vector<Offer>;

/// The items on offer and, place by place, their ads, as the profile keeps them for the run.
struct MainList : std::map<ShopTier, std::vector<Item>> {};
struct ListAdsCount : std::map<ShopTier, std::vector<int>> {};

/// All that a card needs to know of an item.
struct shopOffer {
  ItemType mainType;
  /// The picture's frame.
  std::string name;
  /// In English; empty for an amount of coins or power-ups.
  std::string orName;
  /// The number of uses of a game item.
  std::optional<int> times;
  ShopGrant serverArr;

  bool isAmount() const { return mainType == ItemType::coins || mainType == ItemType::powerUp; }
  /// Avatars and frames, which the player puts on in the profile.
  bool isWorn() const { return mainType == ItemType::avatars || mainType == ItemType::frames; }
  const char* atlas() const { return isWorn() ? "avathar" : "shop"; }
};

/// "common", "rare" or "epic", and the same as a heading.
std::string tierKey(ShopTier tier);
std::string tierName(ShopTier tier);
inline bool isPaidInCoins(ShopTier tier) { return tier == ShopTier::rare; }

/// In coins or in ads, as the tier is paid.
int offerCost(const Catalogue& catalogue, ShopTier tier, const Item& item);
shopOffer makeShopOffer(const Catalogue& catalogue, ShopTier tier, const Item& item);
bool isOfferListed(const Offers& offers, const Item& item);
/// The place of a colour's offer among a tier's colours, counted from 1; 1 when it is not there.
int getWatchAdsCount(const shopOffer& offer, const std::vector<Json>& ids);

}  // namespace quibbel::shop
