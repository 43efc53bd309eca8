// What the sheet and the game-end pop-up have in common: the two counters, the cards, and the way
// from a tap on a card to its grant.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "screens/rewards/balances.h"
#include "screens/shop/offer_book.h"
#include "screens/shop/offer_card.h"

namespace quibbel {
struct AdReport;
}

namespace quibbel::shop {

class Storefront : public Component {
 protected:
  /// `place` names this shop to the ads and the analytics.
  Storefront(Config& config, Screen& shop, std::string place);

  /// The offer that takes the place of one that has been bought, if there is any.
  virtual std::optional<Item> pickReplacement(ShopTier tier, const Item& bought) = 0;

  void createCoinsAndPowerUpBase(double y);
  void createImages(const shopCardParams& params);
  /// The centre of a card in a grid of three columns, from the centre of its first row.
  Point gridPlace(int index, double firstRowY, double rowHeight) const;

  Group group_;
  Texture atlas_;
  OfferBook book_;
  int adsWatchCount_ = 0;

 private:
  void onClose() override;
  void buyBtnListener(shopCard& card);
  void showAdd(shopCard& card);
  void countAd(shopCard& card, const AdReport& report);
  void updateToServer(shopCard& card);
  void showGrant(shopCard& card, const Json& reply);
  void reportPurchase(const shopCard& card) const;
  void replaceShopImg(shopCard& card);
  void setCoinsCounter() const;
  void setPowerupCounter() const;
  void refreshCounters() const;

  std::string place_;
  BalanceCounter coins_;
  BalanceCounter powerUps_;
  Shape adBlocker_;
};

}  // namespace quibbel::shop
