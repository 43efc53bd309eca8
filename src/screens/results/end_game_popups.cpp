#include "screens/results/end_game_popups.h"

#include "data/profile_manager.h"

namespace quibbel {

std::shared_ptr<endGamePopups> endGamePopups::new_(Config& config) {
  if (const auto earlier = getInstance(config)) earlier->destroy();
  return config.ui.open<endGamePopups>();
}

std::shared_ptr<endGamePopups> endGamePopups::getInstance(Config& config) {
  return config.ui.instance<endGamePopups>();
}

void endGamePopups::popupsDecider(const deciderParams& params, OfferCallback callback) {
  if (params.turnBased && !profile().getEndGamePopupTBRewardAd()) {
    return callIfSet(callback, false);
  }
  showShopPopup(std::move(callback));
}

void endGamePopups::showShopPopup(OfferCallback callback) {
  // TODO(shop): create the game-end shop in newGroup(group_) with the callback, then
  // positionOfGroup, show and transitionFromBottomtoTop. Call back at once only if none is made.
  callIfSet(callback, false);
}

}  // namespace quibbel
