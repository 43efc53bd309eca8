/*
 * Lays out the sheet with its column of portrait, coin counter and tabs, and a framed list beside
 * it. The constructor builds all but the tabs; `createButtons` adds those and opens the first one.
 * Opening a tab marks its picture and hands over to `freeCards_` or `coinGoods_`, which fill the
 * list by way of `newTabList` and `addCard`. One list exists at a time, in `shopGroup_`.
 */
#include "screens/shop/shop_class.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "screens/menu/entry.h"
#include "screens/shop/coin_goods.h"
#include "screens/shop/free_cards.h"
#include "screens/shop/tier_sheet.h"
#include "ui/portrait.h"

namespace quibbel {
namespace {

using Tab = shopClass::Tab;

constexpr double kMargin = 28;
constexpr double kColumnWidth = 310;
// From the sheet's upper edge.
constexpr double kPortraitDrop = 135;
constexpr double kCounterDrop = 295;
constexpr double kFirstTabDrop = 480;
constexpr double kPortraitSize = 176;
constexpr double kTabPitch = 250;
// Closer together, to make room for the ad bar.
constexpr double kTabPitchUnderAds = 232;
// From a tab's centre, to the left and up.
constexpr Point kBadgeOffset{-106, -86};
// A quarter of a second, in which further presses on the tabs are ignored.
constexpr double kTabRest = 250;

constexpr Point kCardTitleAt{0, -205};
// The gap between two cards, as a share of a card's height.
constexpr double kCardGapShare = 0.1;
constexpr double kListPadding = 40;

struct TabArt {
  const char* normal;
  const char* selected;
};

constexpr Tab kTabs[] = {Tab::hearts, Tab::coins, Tab::tools, Tab::avatars, Tab::colours};
// In the order of `Tab`, since `artOf` finds the entry by position.
constexpr TabArt kTabArt[] = {{"heartsdown", "heartsup"},
                              {"coinsdown", "coinsup"},
                              {"toolsdown", "toolsup"},
                              {"avatarsdown", "avatarup"},
                              {"colorsdown", "coloursup"}};

// `Tab` starts at 2, so `Tab::tools`, which is 4, gives the entry at index 2, "toolsdown".
const TabArt& artOf(Tab tab) {
  return kTabArt[static_cast<int>(tab) - static_cast<int>(Tab::hearts)];
}

}  // namespace

std::shared_ptr<shopClass> shopClass::create(Config& config, const Params& params) {
  if (getInstance(config)) return nullptr;
  return config.ui.open<shopClass>(params);
}

std::shared_ptr<shopClass> shopClass::getInstance(Config& config) {
  return config.ui.instance<shopClass>();
}

// The two builders are declared last in the class, so they are made after the other members and
// destroyed before them.
shopClass::shopClass(Config& config, const Params& params)
    : SlidingPanel(config, params.group),
      atlas_(textures().getTexture("shop")),
      freeCards_(std::make_unique<shop::FreeCards>(config, *this)),
      coinGoods_(std::make_unique<shop::CoinGoods>(config, *this)) {
  globals().toGameList = true;
  newVeil(config, group_);
  const Rect sheet = shop::addSheetBackground(config, group_, "partyframe");
  const double column = sheet.right() - kColumnWidth / 2;
  suggestedframe_ =
      atlas_.newImageRect(group_, "suggestedframe", {.at = {column, sheet.y + kPortraitDrop}});
  // Needs `suggestedframe_`, whose position it takes for the portrait.
  createProfile();
  coinBase_ = BalanceCounter(config, group_,
                             {.sheet = atlas_,
                              .frame = "coinbase",
                              .at = {column, sheet.y + kCounterDrop},
                              .fontSize = 40,
                              .count = profile().getCoinsCount()});
  // Fills the sheet up to the column: on a sheet 1000 wide that starts at 0, it is 662 wide and
  // runs from 28 to 690, where the column begins.
  itemframe_ = atlas_.newImageRect(group_, "itemframe1",
                                   {.at = {kMargin, sheet.y + kMargin},
                                    .w = sheet.width - kColumnWidth - kMargin,
                                    .h = sheet.height - 2 * kMargin,
                                    .anchor = kAnchorTopLeft});
  // The sheet has just been drawn over the hub, so the hub's tabs and its ad bar are raised again
  // to stay in view.
  if (const auto panel = entry::getInstance(config)) {
    panel->btnGroup.toFront();
    panel->bar().adBarGroup.toFront();
  }
}

// Defined here because the header only declares `FreeCards` and `CoinGoods`, and `unique_ptr`
// needs the complete types to delete them.
shopClass::~shopClass() = default;

void shopClass::onClose() {
  // A sheet that goes without its slide, as with its scene, must not keep the back key for itself.
  if (!destroyed_) globals().toGameList = false;
  freeCards_->showOrHideShopNotIcon(true);
  SlidingPanel::onClose();
  textures().destroyTexture("shop");
}

void shopClass::createProfile() {
  portrait_.remove();
  PlayerLook look = PlayerLook::mine(config_);
  // The portrait is drawn without the player's own frame, as it sits in `suggestedframe_`.
  look.frame.clear();
  portrait_ =
      newPortrait(config_, group_, look, {.at = suggestedframe_.position(), .size = kPortraitSize});
}

void shopClass::updateCoinsCount() {
  showStoredBalances(config_);
  coinBase_.setCount(profile().getCoinsCount());
}

// May be called again: the old bar is removed and `tabs_` is filled anew. The badges and `openTab`
// come after the loop because they use the tabs' pictures.
void shopClass::createButtons(const TabBarParams& params) {
  tabBar_.remove();
  tabBar_ = newGroup(group_);
  Point at = suggestedframe_.position() + Point{0, kFirstTabDrop - kPortraitDrop};
  for (const Tab tab : kTabs) {
    addTab(tab, at);
    // The fifth tab stands 1480 below the sheet's upper edge at the wide pitch, and 1408 at the
    // narrow one.
    at.y += profile().getRemoveAdd() ? kTabPitch : kTabPitchUnderAds;
  }
  freeCards_->addBadges(tabBar_, tabs_[Tab::hearts].position() + kBadgeOffset,
                        tabs_[Tab::coins].position() + kBadgeOffset);
  openTab(params.id);
  freeCards_->checkForNotifications();
}

void shopClass::addTab(Tab tab, Point at) {
  tabs_[tab] = atlas_.newImageRect(tabBar_, artOf(tab).normal, {.at = at});
  tabs_[tab].onTouchEnded(bound([this, tab] { pressTab(tab); }));
}

void shopClass::pressTab(Tab tab) {
  // Reads the flag and sets it in one step, so only the first press gets through until the timer
  // clears it. `createButtons` calls `openTab` directly and is not held back.
  if (std::exchange(tabsResting_, true)) return;
  after(kTabRest, [this] { tabsResting_ = false; });
  openTab(tab);
}

void shopClass::openTab(Tab tab) {
  // Sets every tab's frame, not just the new one's, so that the tab open before loses its mark.
  for (const auto& [key, image] : tabs_) {
    image.setFrame(atlas_.frame(key == tab ? artOf(key).selected : artOf(key).normal));
  }
  playSound(AudioManager::ALL_BUTTON);
  switch (tab) {
    case Tab::hearts:
      return freeCards_->createHearts();
    case Tab::coins:
      return freeCards_->createCoins();
    case Tab::tools:
      return coinGoods_->createTools();
    case Tab::avatars:
      return coinGoods_->createAvathars();
    case Tab::colours:
      return coinGoods_->createColorSet();
  }
}

ScrollView shopClass::newTabList() {
  shopGroup_.remove();
  shopGroup_ = newGroup(group_);
  // The new group was added last and would lie over the tabs.
  tabBar_.toFront();
  const Rect frame = itemframe_.bounds();
  return newScrollView(config_.engine, shopGroup_,
                       {.at = frame.centre(),
                        .size = frame.size(),
                        .startPadding = kListPadding,
                        .endPadding = kListPadding});
}

// The place follows from the number of cards already there: with cards 400 high, the third has 2 *
// 440 = 880 above it and its centre at 1080. Each card must therefore be a single child of the
// list's content, and anything else put there moves the next card down.
Group shopClass::addCard(const ScrollView& list, const std::string& title, double fontSize) {
  const Size size = atlas_.getWidthHeight("itemframe");
  const double above = list.content().numChildren() * size.height * (1 + kCardGapShare);
  Group card = newGroup(list.content(), {list.width() / 2, above + size.height / 2});
  atlas_.newImageRect(card, "itemframe");
  // The title is shown as given, so the caller passes it already translated.
  newText(config_, card,
          {.text = title,
           .at = kCardTitleAt,
           .fontSize = fontSize,
           .maxWidth = size.width * 0.85,
           .dontTransalte = true});
  return card;
}

}  // namespace quibbel
