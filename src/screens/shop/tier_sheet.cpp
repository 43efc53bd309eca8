/*
 * Builds the shop sheet: a background, a scroll view with a tab for each tier, and a grid of offer
 * cards below the tabs. The constructor lays it out from the top down, and `separatorY_` carries
 * the height used so far; tabs and cards are both placed by it, so whatever needs room above them
 * must raise it first. A tap on a tab leads to `selectTier`, which draws that tier's cards if they
 * are not there yet and then switches what is visible. `pickReplacement` answers the base class
 * from the same offer book.
 */
#include "screens/shop/tier_sheet.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "screens/menu/entry.h"

namespace quibbel::shop {
namespace {

constexpr double kAdSpace = 145;
constexpr double kNotch = 90;
constexpr double kHubTabsHeight = 190;
constexpr double kHeaderHeight = 170;
constexpr double kTabRowHeight = 160;
constexpr double kPremiumHeight = 190;
constexpr double kPremiumScroll = 20;
constexpr double kShortestRow = 530;
constexpr double kTallestRow = 590;
constexpr double kGridMargin = 24;
constexpr ByTier<Color> kTabColours = {Color::hex(0x137A4B), Color::hex(0x1769B0),
                                       Color::hex(0xB82677)};

}  // namespace

// With ads on a tall iOS screen the top is 145 + 90 = 235, so a screen 1920 high leaves 1920 - 190
// - 235 = 1495 for the sheet.
Rect addSheetBackground(Config& config, const Group& parent, std::string_view frame) {
  const Size screen = config.engine.stage().size();
  const bool adFree = config.class_.PROFILE_MANAGER->getRemoveAdd();
  const double top = (adFree ? 0 : kAdSpace) + (config.isTallIOS() ? kNotch : 0);
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("shop");
  const Image background = atlas.newImageRect(parent, frame,
                                              {.at = {0, top},
                                               .w = screen.width,
                                               .h = screen.height - kHubTabsHeight - top,
                                               .anchor = kAnchorTopLeft});
  background.swallowTouches();
  return background.bounds();
}

TierSheet::TierSheet(Config& config, Screen& shop)
    : Storefront(config, shop, "shop"), separatorY_(kTabRowHeight) {
  const Rect sheet = addSheetBackground(config, group_, "shopframe");
  const Rect list{0, sheet.y + kHeaderHeight, sheet.width, sheet.height - kHeaderHeight};
  scrollView_ = newScrollView(
      config.engine, group_,
      {.at = list.centre(), .size = list.size(), .endPadding = kGridMargin, .showScrollBar = true});
  // Has to run before the tabs and the cards are placed, since it moves `separatorY_` from 160 to
  // 350.
  if (profile().getIsPremium()) changeToVIPUser();
  addTabs();
  createCoinsAndPowerUpBase(sheet.y + kHeaderHeight * 0.58);
  selectTier(ShopTier::common);
  // Comes after selectTier, which ends by scrolling to the start and would undo this.
  if (profile().getIsPremium()) scrollView_.scrollTo(kPremiumScroll);
  // The sheet rises from behind the hub's tabs, one of which closes it again.
  if (const auto panel = entry::getInstance(config)) panel->btnGroup.toFront();
}

std::optional<Item> TierSheet::pickReplacement(ShopTier tier, const Item& bought) {
  return book_.pickSheetReplacement(tier, bought);
}

void TierSheet::changeToVIPUser() {
  const double x = screenCentre().x;
  newText(config_, scrollView_.content(),
          {.text = "Congratulations!", .at = {x, 70}, .fontSize = 72, .color = kSun});
  createText(config_, scrollView_.content(), "You are now a premium player", {x, 150},
             globals().lang == "ja" ? 40 : 50);
  separatorY_ += kPremiumHeight;
}

void TierSheet::addTabs() {
  for (const ShopTier tier : kTiers) {
    tabs_[tier] = {.selected = addTabFace(tier, true), .unselected = addTabFace(tier, false)};
    // Only the unselected face listens, so a tap on the open tab does nothing.
    tabs_[tier].unselected.onTouchEnded(bound([this, tier] { selectTier(tier); }));
  }
  atlas_.newImageRect(scrollView_.content(), "shopseperation",
                      {.at = {screenCentre().x, separatorY_}, .w = screenWidth() - kGridMargin});
}

Group TierSheet::addTabFace(ShopTier tier, bool selected) {
  // The tier's number serves as the column. The group's origin lies on the separator line, and the
  // base, anchored at its bottom, stands on it.
  Group face = newGroup(scrollView_.content(), gridPlace(static_cast<int>(tier), separatorY_, 0));
  const Image base = atlas_.newImageRect(face, tierKey(tier) + (selected ? "down" : "up"),
                                         {.anchor = kAnchorBottom});
  newText(config_, face,
          {.text = tierName(tier),
           .at = {0, selected ? -68.0 : -58.0},
           .fontSize = selected ? 64.0 : 50.0,
           .color = kTabColours[tier],
           .maxWidth = base.width() - 50});
  return face;
}

void TierSheet::selectTier(ShopTier tier) {
  // Cards are kept once drawn, so coming back to a tab shows the same group without asking the
  // book for another list.
  if (!tabs_[tier].cards) tabs_[tier].cards = addCards(tier);
  for (const auto& [key, tab] : tabs_) {
    tab.selected.setVisible(key == tier);
    tab.unselected.setVisible(key != tier);
    tab.cards.setVisible(key == tier);
  }
  scrollView_.scrollToStart();
}

Group TierSheet::addCards(ShopTier tier) {
  Group cards = newGroup(scrollView_.content());
  // Room for two rows: a view 1500 high with the separator at 160 leaves 1292, whose half, 646, is
  // cut to 590. The spare 112 lowers the cards by a third of it, about 37. With less than 1060 the
  // rows stay 530 high and run past the view, to be reached by scrolling.
  const double room = scrollView_.height() - separatorY_ - 2 * kGridMargin;
  const double rowHeight = std::clamp(room / 2, kShortestRow, kTallestRow);
  // A tall screen leaves room to spare, most of which stays below the cards.
  const double top = separatorY_ + kGridMargin + std::max(room - 2 * rowHeight, 0.0) / 3;
  int index = 0;
  for (const Offer& offer : book_.generateTierList(tier)) {
    createImages({.parent = cards,
                  .at = gridPlace(index++, top + rowHeight / 2, rowHeight),
                  .tier = tier,
                  .item = offer.item});
  }
  return cards;
}

}  // namespace quibbel::shop
