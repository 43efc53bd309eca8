/*
 * Opens one of two storefronts in a sliding panel: the tier sheet over the hub, or the pop-up
 * after a game. `front_` keeps the chosen one, and `gameEndFlag_` decides how the panel opens and
 * closes.
 */
#include "screens/shop/shop_class_v2.h"

#include "screens/shop/game_end_popup.h"
#include "screens/shop/tier_sheet.h"

namespace quibbel {

std::shared_ptr<shopClass_v2> shopClass_v2::create(Config& config, const shopParams& params) {
  if (getInstance(config)) return nullptr;
  return config.ui.open<shopClass_v2>(params);
}

std::shared_ptr<shopClass_v2> shopClass_v2::getInstance(Config& config) {
  return config.ui.instance<shopClass_v2>();
}

// The pop-up has a slide time of 0 and slides in by itself; the sheet waits for the caller's
// `slideIn`.
shopClass_v2::shopClass_v2(Config& config, const shopParams& params)
    : SlidingPanel(config, params.group, params.gameEnd ? 0 : kSlideTime),
      gameEndFlag_(params.gameEnd) {
  if (gameEndFlag_) {
    // `cb` is copied, as `params` is only a reference, and it runs before the shop is taken away.
    const auto finish = [this, cb = params.cb](bool watchedAd) {
      callIfSet(cb, watchedAd);
      clearAll();
    };
    front_ = std::make_shared<shop::GameEndPopup>(config, *this, bound(finish));
    slideIn();
  } else {
    globals().toGameList = true;
    front_ = std::make_shared<shop::TierSheet>(config, *this);
  }
}

void shopClass_v2::onClose() {
  // A sheet that goes without its slide, as with its scene, must not keep the back key for itself.
  if (!gameEndFlag_ && !destroyed_) globals().toGameList = false;
  SlidingPanel::onClose();
  textures().destroyTexture("shop");
}

}  // namespace quibbel
