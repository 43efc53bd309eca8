/*
 * Lays out the shop after a game on a single screen: a background that stops touches, a close
 * button, the coins and power-ups, and a grid of offers. The offers come from the offer book,
 * which makes a list for each tier when the popup is built, and a bought card's replacement is
 * picked by the same book's game-end rules.
 */
#include "screens/shop/game_end_popup.h"

#include <algorithm>
#include <cmath>

namespace quibbel::shop {
namespace {

constexpr double kNotch = 90;
constexpr double kHeaderHeight = 170;
constexpr double kCloseInset = 90;
constexpr double kTallestRow = 690;
/// A tag stands above its card, so the card lies this far below the middle of its row.
constexpr double kTagRoom = 22;
constexpr double kBottomMargin = 20;

}  // namespace

GameEndPopup::GameEndPopup(Config& config, Screen& shop, std::function<void(bool)> onClosed)
    : Storefront(config, shop, "gameEnd_shop") {
  const Texture board = textures().getTexture("swapWord");
  // The offset moves the picture, which grows by as much so that it still covers the screen.
  const double offset = globals().adjustBgY;
  // With an offset of -30 the centre moves up by 30 and the height grows by 60, so the lower edge
  // still meets the bottom of the screen.
  board
      .newImageRect(group_, "scoreBoardBg",
                    {.at = screenCentre() + Point{0, offset},
                     .w = screenWidth(),
                     .h = screenHeight() + 2 * std::abs(offset)})
      .swallowTouches();

  const double top = config.isTallIOS() ? kNotch : 0;
  const double headerY = top + kHeaderHeight * 0.55;
  newButton(config, {.parent = group_,
                     .sheet = board,
                     .defaultFrame = "closeadup",
                     .overFrame = "closeaddown",
                     .at = {screenWidth() - kCloseInset, headerY},
                     .onPress = clickSound(),
                     .onRelease = bound([this, onClosed] { onClosed(adsWatchCount_ > 0); })});
  createCoinsAndPowerUpBase(headerY);
  addCards(top + kHeaderHeight);
}

std::optional<Item> GameEndPopup::pickReplacement(ShopTier tier, const Item& bought) {
  return book_.pickGameEndReplacement(tier, bought);
}

void GameEndPopup::addCards(double top) {
  const Group cards = newGroup(group_);
  // Three rows share what the header and margin leave, up to a limit. With `top` at 170, a height
  // of 1920 gives about 577 a row, while 2400 would give about 737 and is held to 690.
  const double rowHeight = std::min((screenHeight() - top - kBottomMargin) / 3, kTallestRow);
  int index = 0;
  for (const ShopTier tier : kTiers) {
    for (const Offer& offer : book_.generateGameEndList(tier)) {
      // `index` runs on across the tiers, so if one tier has fewer than three offers, the next
      // tier's move up into its places.
      createImages({.parent = cards,
                    .at = gridPlace(index++, top + rowHeight / 2 + kTagRoom, rowHeight),
                    .tier = tier,
                    .item = offer.item,
                    .tagged = true});
    }
  }
}

}  // namespace quibbel::shop
