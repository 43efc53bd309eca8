// The shop: a sheet with three tiers of offers that slides up over the hub, or, after a game, a
// pop-up with nine offers. Only one of either is open at a time.
//
//     if (const auto shop = shopClass_v2::create(config_, {.group = group_})) shop->slideIn();
#pragma once

#include <functional>
#include <memory>

#include "ui/sliding_panel.h"

namespace quibbel {

namespace shop {
class Storefront;
}

struct shopParams {
  /// In the screen's coordinates.
  Group group;
  bool gameEnd = false;
  /// Runs when the game-end pop-up is closed, and is told whether an ad was watched in it.
  std::function<void(bool watchedAd)> cb;
};

class shopClass_v2 : public SlidingPanel {
 public:
  /// Builds nothing, and answers nothing, while a shop is open.
  static std::shared_ptr<shopClass_v2> create(Config& config, const shopParams& params);
  static std::shared_ptr<shopClass_v2> getInstance(Config& config);

  shopClass_v2(Config& config, const shopParams& params);

  bool gameEndFlag() const { return gameEndFlag_; }
  /// Takes the shop away without its slide.
  void clearAll() { remove(); }

 private:
  void onLeaving() override { destroyed_ = true; }
  void onClose() override;

  bool gameEndFlag_;
  bool destroyed_ = false;
  std::shared_ptr<shop::Storefront> front_;
};

}  // namespace quibbel
