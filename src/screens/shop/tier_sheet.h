// The shop over the hub: a tab for each tier, whose cards are drawn when it is first opened.
#pragma once

#include <map>

#include "engine/widgets/scroll_view.h"
#include "screens/shop/storefront.h"

namespace quibbel::shop {

/// Fills the screen between the banner's strip and the hub's tabs, and answers that area.
Rect addSheetBackground(Config& config, const Group& parent, std::string_view frame);

class TierSheet : public Storefront {
 public:
  TierSheet(Config& config, Screen& shop);

 private:
  struct Tab {
    Group selected;
    Group unselected;
    Group cards;
  };

  std::optional<Item> pickReplacement(ShopTier tier, const Item& bought) override;
  void changeToVIPUser();
  void addTabs();
  Group addTabFace(ShopTier tier, bool selected);
  void selectTier(ShopTier tier);
  Group addCards(ShopTier tier);

  ScrollView scrollView_;
  /// Where the tabs end and the cards begin, in the scroll view.
  double separatorY_;
  std::map<ShopTier, Tab> tabs_;
};

}  // namespace quibbel::shop
