// Chooses the shop's offers, and keeps them and the ads watched for them until the app ends. It has
// no state of its own: the profile holds the lists.
#pragma once

#include <initializer_list>
#include <optional>

#include "screens/shop/offers.h"

namespace quibbel {
class Random;
}

namespace quibbel::shop {

class OfferBook {
 public:
  explicit OfferBook(Config& config);

  Offers offers(ShopTier tier) const;
  int adsWatched(ShopTier tier, const Item& item) const;
  /// Only offers with ads to their name outlive their list, so a granted one is set back to 0.
  void setAdsWatched(ShopTier tier, const Item& item, int ads) const;

  // Each of these replaces the stored list of the tier, and answers it in the order of the cards.

  /// The sheet's offers, normally six.
  Offers generateTierList(ShopTier tier) const;
  /// The game-end pop-up's: a currency, a game item, and an item of the catalogue if one is left.
  Offers generateGameEndList(ShopTier tier) const;

  // Each of these puts a new offer, if there is one, in the place of one that has been bought.

  std::optional<Item> pickSheetReplacement(ShopTier tier, const Item& bought) const;
  std::optional<Item> pickGameEndReplacement(ShopTier tier, const Item& bought) const;

 private:
  Offers store(ShopTier tier, Offers offers) const;
  std::optional<Item> replace(ShopTier tier, const Item& bought, const Offers& choices) const;

  /// Nothing when the tier has none of the type that the player lacks.
  std::optional<Item> draw(ShopTier tier, ItemType type) const;
  /// A draw that does not repeat a colour, an avatar or a frame of the stored list.
  std::optional<Item> drawCandidate(ShopTier tier, ItemType type) const;
  std::optional<Item> drawCurrency(ShopTier tier) const;
  std::optional<Item> drawCatalogueItem(ShopTier tier, int tries) const;

  /// Adds all stored offers of the type when one of them has had an ad, and answers whether it did.
  bool keepWatchedOffer(ShopTier tier, ItemType type, Offers& list) const;
  /// The first of the types whose only stored offer has had an ad.
  std::optional<Offer> carriedOver(ShopTier tier, std::initializer_list<ItemType> row) const;
  void addFrameAndAvatar(ShopTier tier, Offers& list) const;
  void fillOfferList(ShopTier tier, Offers& list) const;

  ProfileManager& profile_;
  const unlockManager& catalogue_;
  Random& random_;
};

}  // namespace quibbel::shop
