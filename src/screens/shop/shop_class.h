// The older shop: a sheet over the hub whose tabs offer hearts and coins for ads, and tools,
// avatars and colour packs for coins. This edition opens `shopClass_v2` instead.
//
//     if (const auto shop = shopClass::create(config_, {.group = group_})) {
//       shop->slideIn();
//       shop->createButtons({.id = shopClass::Tab::tools});
//     }
#pragma once

#include <map>
#include <memory>

#include "engine/widgets/scroll_view.h"
#include "screens/rewards/balances.h"
#include "ui/sliding_panel.h"

namespace quibbel {

namespace shop {
class CoinGoods;
class FreeCards;
}  // namespace shop

class shopClass : public SlidingPanel {
 public:
  /// From the top of the tab bar down.
  enum class Tab { hearts = 2, coins, tools, avatars, colours };

  struct Params {
    /// In the screen's coordinates.
    Group group;
  };
  struct TabBarParams {
    /// The tab that opens at once.
    Tab id = Tab::hearts;
  };

  /// Builds nothing, and answers nothing, while a sheet is open.
  static std::shared_ptr<shopClass> create(Config& config, const Params& params);
  static std::shared_ptr<shopClass> getInstance(Config& config);

  shopClass(Config& config, const Params& params);
  ~shopClass() override;

  void createButtons(const TabBarParams& params);
  /// Draws the player's current avatar afresh.
  void createProfile();
  /// Shows the stored coins, here and in the main menu.
  void updateCoinsCount();
  /// Takes the sheet away without its slide.
  void clearAll() { remove(); }

  /// The builders of the tabs.
  shop::FreeCards& freeCards() const { return *freeCards_; }
  shop::CoinGoods& coinGoods() const { return *coinGoods_; }

  // For those builders.
  /// Removes the open tab, and answers the empty list of the next.
  ScrollView newTabList();
  /// Adds a card with its title under those that the list has, and answers its group.
  Group addCard(const ScrollView& list, const std::string& title, double fontSize);

 private:
  void onLeaving() override { destroyed_ = true; }
  void onClose() override;
  void addTab(Tab tab, Point at);
  void pressTab(Tab tab);
  void openTab(Tab tab);

  Texture atlas_;
  Image suggestedframe_;
  Group portrait_;
  BalanceCounter coinBase_;
  Image itemframe_;
  Group tabBar_;
  Group shopGroup_;
  std::map<Tab, Image> tabs_;
  bool tabsResting_ = false;
  bool destroyed_ = false;
  std::unique_ptr<shop::FreeCards> freeCards_;
  std::unique_ptr<shop::CoinGoods> coinGoods_;
};

namespace shop {
// From the centre of a card.
inline constexpr Point kCardPictureAt{0, -28};
inline constexpr Point kCardButtonAt{0, 168};
}  // namespace shop

}  // namespace quibbel
