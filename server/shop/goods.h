// What the shop sells, and at which price.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quibbel::server {

/// The price of what is earned by watching ads, which the server cannot check.
inline constexpr int kForAds = 0;
inline constexpr int kFirstSoldColour = 7;
inline constexpr int kLastSoldColour = 18;

/// Items that have one price in coins.
struct Shelf {
  int price;
  std::vector<std::string> ids;
};

std::vector<Shelf> avatarShelves();
std::vector<Shelf> frameShelves();
std::vector<Shelf> toolShelves();

// These answer nothing for what is not on sale.

std::optional<int> priceOf(const std::vector<Shelf>& shelves, const std::string& id);
/// Power-ups, hints, word swaps and time extensions come in the same three packs.
std::optional<int> priceOfPack(int count);
std::optional<int> priceOfCoins(int count);
std::optional<int> priceOfColour(int colour);

}  // namespace quibbel::server
