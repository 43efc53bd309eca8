/*
 * Decides between the game-end shop and an immediate answer, and passes the caller's callback on
 * to whatever it opens. A request that opens nothing is answered with false, so the caller can
 * hang its next step on the callback.
 */
#include "screens/results/end_game_popups.h"

#include "data/profile_manager.h"
#include "screens/results/watch_and_claim.h"
#include "screens/shop/shop_class_v2.h"

namespace quibbel {

std::shared_ptr<endGamePopups> endGamePopups::new_(Config& config) {
  if (const auto earlier = getInstance(config)) earlier->destroy();
  return config.ui.open<endGamePopups>();
}

std::shared_ptr<endGamePopups> endGamePopups::getInstance(Config& config) {
  return config.ui.instance<endGamePopups>();
}

void endGamePopups::popupsDecider(const deciderParams& params, OfferCallback callback) {
  // Only a turn-based game can skip the shop, and only while the profile's flag is off. Default
  // params therefore lead to the shop.
  if (params.turnBased && !profile().getEndGamePopupTBRewardAd()) {
    return callIfSet(callback, false);
  }
  showShopPopup(std::move(callback));
}

void endGamePopups::showShopPopup(OfferCallback callback) {
  // There is only one shop at a time, and the caller's way on depends on this one.
  if (const auto open = shopClass_v2::getInstance(config_)) open->clearAll();
  shopClass_v2::create(config_, {.group = newGroup(group_), .gameEnd = true, .cb = callback})
      ->slideIn();
}

void endGamePopups::getThePopupDetails(std::string_view name, OfferCallback callback) {
  if (name != "watchClaim") return callIfSet(callback, false);
  results::showOtherPopups(config_, group_, results::getTheWatchAdsDetails(config_),
                           std::move(callback));
}

}  // namespace quibbel
