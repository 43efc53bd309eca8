/*
 * Runs a purchase from the press on a card to the card that replaces it. `buyBtnListener` sends
 * the purchase off if coins or watched ads suffice, and otherwise shows an ad, after which
 * `countAd` may send it. The reply goes to `store`, which updates the stored ads and balances, and
 * to `showGrant`, which shows the result. Closing the pop-up then leads to `replaceShopImg`. The
 * ads live in the profile, through `book_`, so they outlast the cards.
 */
#include "screens/shop/storefront.h"

#include <algorithm>

#include "core/firebase.h"
#include "data/profile_manager.h"
#include "engine/scene/stage.h"
#include "screens/rewards/ad_manager.h"
#include "screens/rewards/failure_messages.h"
#include "ui/guarded_wait.h"
#include "ui/notice.h"

namespace quibbel::shop {
namespace {

constexpr int kColumns = 3;
constexpr double kSideMargin = 24;
// Keeps the columns together on a wide screen.
constexpr double kWidestColumn = 400;
constexpr double kCounterOffset = 165;
constexpr const char* kNotEnoughCoins = "You don’t have enough coins";

constexpr double kCountSize = 50;

/// A count of more than `digits` digits is set at `from` less their number.
void showCount(const BalanceCounter& counter, int count, int digits = 6, double from = kCountSize) {
  // A coin count of 1234567 has seven digits, one more than six, and is set at 50 - 7 = 43.
  const auto length = static_cast<double>(std::to_string(count).size());
  counter.setCount(count, length > digits ? from - length : kCountSize);
}

}  // namespace

Storefront::Storefront(Config& config, Screen& shop, std::string place)
    : Component(config, shop),
      group_(shop.group()),
      atlas_(textures().getTexture("shop")),
      book_(config),
      place_(std::move(place)) {}

// The blocker hangs on the stage's root, not in the shop's group, so it would outlive the shop and
// go on catching touches.
void Storefront::onClose() { adBlocker_.remove(); }

void Storefront::createCoinsAndPowerUpBase(double y) {
  const double x = screenCentre().x;
  coins_ = {config_, group_, {.sheet = atlas_, .frame = "coinbase", .at = {x - kCounterOffset, y}}};
  powerUps_ = {
      config_, group_, {.sheet = atlas_, .frame = "heartsbase", .at = {x + kCounterOffset, y}}};
  setCoinsCounter();
  showCount(powerUps_, profile().getPowerUps(), 4, kCountSize - 2);
}

void Storefront::setCoinsCounter() const { showCount(coins_, profile().getCoinsCount()); }

void Storefront::setPowerupCounter() const { showCount(powerUps_, profile().getPowerUps()); }

void Storefront::refreshCounters() const {
  setCoinsCounter();
  setPowerupCounter();
}

// Opens the card with the ads already watched for its item, so progress made earlier shows again.
void Storefront::createImages(const shopCardParams& params) {
  config_.ui.open<shopCard>(params, book_.adsWatched(params.tier, params.item),
                            bound(&Storefront::buyBtnListener));
}

// Index 5 is row 1, column 2: one column right of the centre and one row down. On a screen 1080
// wide a column takes (1080 - 48) / 3 = 344; from 1248 on it stays at 400.
Point Storefront::gridPlace(int index, double firstRowY, double rowHeight) const {
  const double columnWidth = std::min((screenWidth() - 2 * kSideMargin) / kColumns, kWidestColumn);
  const int row = index / kColumns;
  return {screenCentre().x + (index % kColumns - 1) * columnWidth, firstRowY + row * rowHeight};
}

void Storefront::buyBtnListener(shopCard& card) {
  const ShopTier tier = card.params.tier;
  // The ads of an offer whose grant has failed still stand, so it needs no further one.
  const int means =
      isPaidInCoins(tier) ? profile().getCoinsCount() : book_.adsWatched(tier, card.params.item);
  if (means >= card.cost) return updateToServer(card);
  // Too few coins end here, so only tiers paid in ads reach `showAdd`.
  if (isPaidInCoins(tier)) return showGreenPopupWithText(config_, {.text = kNotEnoughCoins});
  showAdd(card);
}

// A card closes with the shop, so what is bound to a card may also use the shop.
void Storefront::showAdd(shopCard& card) {
  // Nothing may be bought or closed in the second before the ad is counted.
  const auto blockTouches = [this] { adBlocker_ = newVeil(config_, stage().root(), kClearVeil); };
  // Holds a reference to the card, which is why it is bound to the card below and not to the shop.
  const auto count = [this, &card](const AdReport& report) { countAd(card, report); };
  config_.class_.AD_MANAGER->watchVideo(
      {.place = place_, .onOutcome = bound(blockTouches), .onConnected = card.bound(count)});
}

void Storefront::countAd(shopCard& card, const AdReport& report) {
  // Comes before the check, so that touches work again whether or not the ad was earned.
  adBlocker_.remove();
  if (!report.earned()) return showNoAdsMessage(config_);
  ++adsWatchCount_;
  // Never above the cost: at 3 of 3 a further ad leaves 3. The count is stored before the purchase
  // is sent, so a failed grant does not lose it.
  const int ads = std::min(book_.adsWatched(card.params.tier, card.params.item) + 1, card.cost);
  book_.setAdsWatched(card.params.tier, card.params.item, ads);
  card.showProgress(ads);
  if (ads == card.cost) updateToServer(card);
}

// `store` uses neither the shop nor the card directly: it copies `params` and makes its own
// `OfferBook`, which writes to the same profile. The two callbacks that do touch them are bound to
// their owners.
void Storefront::updateToServer(shopCard& card) {
  const Callback redraw = bound(&Storefront::refreshCounters);
  const Callback clearProgress = card.bound([&card] { card.showProgress(0); });
  const auto store = [&config = config_, params = card.params, redraw,
                      clearProgress](const Json& reply) {
    if (reply["success"] && !isPaidInCoins(params.tier)) {
      OfferBook(config).setAdsWatched(params.tier, params.item, 0);
      // After the time-out the card stays, and has to be earned again.
      clearProgress();
    }
    showStoredBalances(config);
    redraw();
  };
  database().shopPurchase(
      card.reward.serverArr,
      waitFor(card, {.onReply = [this, &card](const Json& reply) { showGrant(card, reply); },
                     .onFailure = [this, redraw] { fetchBalances(config_, redraw); },
                     .store = store}));
}

void Storefront::showGrant(shopCard& card, const Json& reply) {
  // `store` sets the ads to 0 only on success, so after a refusal the next press sends the
  // purchase again without an ad. The balances are fetched anew, as the shown ones may be out of
  // date.
  if (!reply["success"]) {
    fetchBalances(config_, bound(&Storefront::refreshCounters));
    if (isNotEnoughReply(reply)) return showGreenPopupWithText(config_, {.text = kNotEnoughCoins});
    return showRefusalMessage(config_);
  }
  // `clearProgress` writes 0 for the same reply; the obtained card is to read as fully paid, such
  // as 3/3, until it is replaced.
  if (!isPaidInCoins(card.params.tier)) card.showProgress(card.cost);
  showObtainedPopup(*this, group_, card.reward,
                    card.bound([this, &card] { replaceShopImg(card); }));
  reportPurchase(card);
}

void Storefront::reportPurchase(const shopCard& card) const {
  const ShopGrant& grant = card.reward.serverArr;
  analytics().buttonPress("newShopPurchase", Json::object({{"shopType", tierKey(card.params.tier)},
                                                           {"purchasedItem", grant.type},
                                                           {"place", place_},
                                                           {"itemId", grant.id},
                                                           {"itemValue", grant.value}}));
}

void Storefront::replaceShopImg(shopCard& card) {
  // Copied before the card closes, since `card` is not to be used after that. The new card keeps
  // parent, place, tier and tag, and only the item changes.
  shopCardParams params = card.params;
  card.close();
  const std::optional<Item> item = pickReplacement(params.tier, params.item);
  // With nothing left to offer, the place stays empty.
  if (!item) return;
  params.item = *item;
  createImages(params);
}

}  // namespace quibbel::shop
