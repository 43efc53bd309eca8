// The older shop's hearts tab and coins tab, each with its one card to watch an ad on, and the
// badges that say when one is waiting.
#pragma once

#include <map>
#include <optional>

#include "screens/hub/wobbling_badge.h"
#include "screens/shop/free_ads.h"
#include "screens/shop/shop_class.h"
#include "ui/factories.h"

namespace quibbel::shop {

class FreeCards : public Component {
 public:
  FreeCards(Config& config, shopClass& sheet);

  void createHearts() { createCard(FreeKind::hearts); }
  void createCoins() { createCard(FreeKind::coins); }

  /// They start hidden.
  void addBadges(const Group& tabBar, Point heartsAt, Point coinsAt);
  /// Answers whether either kind is available, and lights the badges of those that are.
  bool checkForNotifications(bool keepBadges = false);
  /// The same, and sets the hub's badge from the answer.
  void showOrHideShopNotIcon(bool keepBadges = false);

 private:
  struct Card {
    Button adsBtn;
    Image adsIcon;
    /// The grey face with its two labels.
    Group nextIn;
    Text nextInTime;
    std::optional<hub::WobblingBadge> notIcon;
    Transition buttonPulse;
    Transition iconPulse;
  };

  void createCard(FreeKind kind);
  void addCooldownFace(Card& card, const Group& parent);
  void showState(FreeKind kind);
  void showOrHideWatchBtn(FreeKind kind, bool show);
  Transition scalingAnimation(const DisplayObject& object);

  shopClass& sheet_;
  FreeAds& ads_;
  Texture atlas_;
  std::map<FreeKind, Card> cards_;
};

}  // namespace quibbel::shop
