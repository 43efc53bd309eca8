// The card of one offer, and the pop-up that shows what has been obtained.
#pragma once

#include "core/screen.h"
#include "screens/shop/offers.h"
#include "ui/factories.h"

namespace quibbel::shop {

struct shopCardParams {
  Group parent;
  Point at;
  ShopTier tier;
  Item item;
  /// Names the tier above the card, where there are no tabs to do so.
  bool tagged = false;
};

class shopCard : public Screen {
 public:
  shopCard(Config& config, const shopCardParams& cardParams, int adsWatched,
           std::function<void(shopCard&)> onBuy);

  void showProgress(int adsWatched) const;

  const shopCardParams params;
  const shopOffer reward;
  /// In coins or in ads.
  const int cost;

 private:
  void addTag(double slotTop);
  void addItem();
  void addName();
  void addBuyButton(int adsWatched, Callback onRelease);

  Texture atlas_;
  Text price_;
};

/// After half a second, a touch removes the pop-up and runs `onClosed`.
void showObtainedPopup(Component& owner, const Group& parent, const shopOffer& offer,
                       Callback onClosed);

}  // namespace quibbel::shop
