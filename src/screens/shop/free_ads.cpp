/*
 * Takes a kind of free reward from the ad through the claim to the countdown before the next ad.
 * `watchAdsToGetHeartsOrCoins` marks the kind busy, an earned ad leads to `claim`, and from the
 * server's reply `store` updates the profile while `tell` informs the player. Hearts and coins
 * have separate busy flags and countdowns, so one does not hold up the other. Screens follow along
 * through the three signals.
 */
#include "screens/shop/free_ads.h"

#include <algorithm>

#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "screens/hub/reward_countdown.h"
#include "screens/popups/popupui_class.h"
#include "screens/rewards/ad_manager.h"
#include "screens/rewards/balances.h"
#include "screens/rewards/failure_messages.h"
#include "ui/guarded_wait.h"

namespace quibbel::shop {
namespace {

/// Keeps a wild time from the server inside what the countdown can count.
constexpr double kLongestWait = 1e9;

// An empty reply fails this test as well, which `tell` relies on when an ad was not earned.
bool isGrant(const Json& reply) {
  return (reply["hearts"] || reply["coins"]) && reply["nextAdTime"] && !isErrorReply(reply);
}

}  // namespace

// With no stored time the answer is 0, so the ad is available. A time already past gives a
// negative number: due at 1000, it is 60 at 940 and -5 at 1005.
double FreeAds::secondsLeft(FreeKind kind) const {
  const auto due = profile().getNxtAdsTime(kind == FreeKind::hearts);
  return due ? std::min(static_cast<double>(*due) - runtime_.epochSeconds(), kLongestWait) : 0;
}

void FreeAds::watchAdsToGetHeartsOrCoins(FreeKind kind) {
  if (isBusy(kind)) return;
  setBusy(kind, true);
  config_.class_.AD_MANAGER->watchVideo(
      {.place = kind == FreeKind::hearts ? "shop_hearts" : "shop_coins",
       .onConnected = bound([this, kind](const AdReport& report) {
         // An unearned ad passes an empty reply, which is no grant, so `tell` frees the button and
         // shows the no-ads message.
         report.earned() ? claim(kind) : tell(kind, {});
       })});
}

void FreeAds::setBusy(FreeKind kind, bool busy) {
  (kind == FreeKind::hearts ? heartsBusy_ : coinsBusy_) = busy;
  changed.emit(kind);
}

void FreeAds::claim(FreeKind kind) {
  database().rewardHeartsOrCoins(
      Json::object({{kind == FreeKind::hearts ? "giveHearts" : "giveCoins", true},
                    {"clientTime", runtime_.epochSeconds()},
                    {"vCode", globals().APP_VERSION_CODE}}),
      waitFor(*this, {.onReply = bound([this, kind](const Json& reply) { tell(kind, reply); }),
                      .onFailure = bound([this, kind] { setBusy(kind, false); }),
                      .store = bound(&FreeAds::store),
                      .handlesErrors = true}));
}

void FreeAds::store(const Json& reply) {
  if (!isGrant(reply)) return;
  // The kind is read from the reply and not from the request. If both balances are present, hearts
  // win and the coins are not stored.
  const bool hearts = static_cast<bool>(reply["hearts"]);
  if (hearts) {
    profile().setLifeCount({}, reply["hearts"].asInt());
  } else {
    profile().setCoinsCount(reply["coins"]);
  }
  profile().setNxtAdsTime(reply["nextAdTime"], hearts);
  showStoredBalances(config_);
  const FreeKind kind = hearts ? FreeKind::hearts : FreeKind::coins;
  // Must come after `setNxtAdsTime`, because the countdown takes its length from the time in the
  // profile.
  nextAdsTimer(kind);
  changed.emit(kind);
}

void FreeAds::tell(FreeKind kind, const Json& reply) {
  setBusy(kind, false);
  if (!isGrant(reply)) return showNoAdsMessage(config_);
  std::string text;
  if (reply["hearts"] && reply["heartsGiven"]) {
    text = translate("Hearts x") + reply["heartsGiven"].asString();
  } else if (reply["coins"] && reply["coinsGiven"]) {
    text = translate("Coins x") + reply["coinsGiven"].asString();
  }
  const auto box = popupuiClass::replace(config_);
  box->okpopup({});
  box->changeText(text);
}

void FreeAds::nextAdsTimer(FreeKind kind) {
  Countdown& countdown = countdowns_[kind];
  // The old timer is cancelled before the availability check, so a kind that has become available
  // is left with no timer running.
  countdown.timer.cancel();
  if (isAvailable(kind)) return;
  countdown.seconds = static_cast<std::int64_t>(secondsLeft(kind));
  countdown.timer = every(1000, [this, kind] { tick(kind); });
}

/// The zeros stand for two ticks, so that the server surely agrees that the next ad is due.
void FreeAds::tick(FreeKind kind) {
  Countdown& countdown = countdowns_[kind];
  // The count is lowered before it is sent. Starting from 2, the ticks send the text for 1, 0 and
  // -1, and the fourth tick ends the countdown.
  if (countdown.seconds >= 0) return ticked.emit(kind, hub::countdownText(--countdown.seconds));
  countdown.timer.cancel();
  countdownEnded.emit(kind);
  if (const auto hub = gameList::getInstance(config_)) hub->showShopBadge(true);
}

}  // namespace quibbel::shop
