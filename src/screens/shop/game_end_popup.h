// The shop after a game: three offers of each tier, on one screen.
#pragma once

#include <functional>

#include "screens/shop/storefront.h"

namespace quibbel::shop {

class GameEndPopup : public Storefront {
 public:
  /// `onClosed` is told whether an ad was watched here.
  GameEndPopup(Config& config, Screen& shop, std::function<void(bool)> onClosed);

 private:
  std::optional<Item> pickReplacement(ShopTier tier, const Item& bought) override;
  void addCards(double top);
};

}  // namespace quibbel::shop
