/*
 * Holds the price lists and looks prices up in them. An empty result means not on sale, which
 * callers must keep apart from `kForAds`, a real price of 0.
 */
#include "server/shop/goods.h"

#include <algorithm>

namespace quibbel::server {
namespace {

std::optional<int> forAdsIf(bool onSale) { return onSale ? std::optional(kForAds) : std::nullopt; }

}  // namespace

std::vector<Shelf> avatarShelves() {
  return {
      {kForAds, {"n15", "n16", "n17", "n18", "n19", "c1", "c2", "c3", "hw1", "hw2"}},
      {1500, {"n2", "n3", "n4", "n5", "n7", "n9", "n10", "n12", "n13", "c4", "c5", "hw3", "hw7"}},
      {kForAds, {"n1", "n6", "n11", "c6", "c7", "hw4", "hw5", "hw6"}}};
}

std::vector<Shelf> frameShelves() {
  return {{kForAds, {"hf1", "cf1", "cf5", "cf6"}},
          {1000, {"hf6", "cf2", "cf3", "cf4"}},
          {kForAds, {"hf2", "hf3", "hf4", "hf5"}}};
}

std::vector<Shelf> toolShelves() {
  return {{kForAds, {"D8", "D9"}}, {900, {"D6"}}, {1500, {"D4", "D5"}}, {2000, {"D7"}}};
}

// The first shelf that holds the id decides, so an id on two shelves would take the earlier price.
std::optional<int> priceOf(const std::vector<Shelf>& shelves, const std::string& id) {
  for (const Shelf& shelf : shelves) {
    if (std::ranges::count(shelf.ids, id) > 0) return shelf.price;
  }
  return std::nullopt;
}

// A pack of 5 costs 700, packs of 2 and 10 cost 0, and a pack of 3 is not sold.
std::optional<int> priceOfPack(int count) {
  return count == 5 ? 700 : forAdsIf(count == 2 || count == 10);
}

std::optional<int> priceOfCoins(int count) {
  // Both ends count: 500 is on sale, 501 is not.
  return forAdsIf((count >= 100 && count <= 500) || (count >= 3000 && count <= 5000));
}

std::optional<int> priceOfColour(int colour) {
  return forAdsIf(colour >= kFirstSoldColour && colour <= kLastSoldColour);
}

}  // namespace quibbel::server
