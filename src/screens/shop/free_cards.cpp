/*
 * Shows the free hearts and free coins cards and keeps them, with their tab badges, in step with
 * `FreeAds`. A press on Watch goes to `ads_`, and its signals come back to the listeners set up in
 * the constructor, which redraw the card of that kind. Busy flags and countdowns live in `ads_`,
 * so a card built in the middle of either starts out in the right state. The watch button and the
 * grey cooldown face share one place, and `showOrHideWatchBtn` swaps them.
 */
#include "screens/shop/free_cards.h"

#include "screens/hub/game_list.h"
#include "screens/hub/reward_countdown.h"

namespace quibbel::shop {
namespace {

// From the button's centre.
constexpr Point kIconAt{-136, -6};
// Right of the centre, beside the video icon. The button's text and the cooldown labels share it,
// so they line up when the faces swap.
constexpr double kLabelX = 36;
constexpr Point kNextInAt{kLabelX, -32};
constexpr Point kTimeAt{kLabelX, 20};
constexpr double kLabelWidth = 250;

constexpr double kPulseScale = 1.05;
constexpr double kPulseTime = 1000;

}  // namespace

FreeCards::FreeCards(Config& config, shopClass& sheet)
    : Component(config, sheet),
      sheet_(sheet),
      ads_(config.ui.state<FreeAds>()),
      atlas_(textures().getTexture("shop")) {
  // Sent both when an ad starts and when it is settled, so this disables the button as well as
  // enabling it again.
  listen(ads_.changed, [this](FreeKind kind) {
    showState(kind);
    sheet_.updateCoinsCount();
  });
  listen(ads_.ticked,
         [this](FreeKind kind, const std::string& time) { cards_[kind].nextInTime.setText(time); });
  listen(ads_.countdownEnded, [this](FreeKind kind) { showOrHideWatchBtn(kind, true); });
}

void FreeCards::createCard(FreeKind kind) {
  const bool hearts = kind == FreeKind::hearts;
  const bool japanese = globals().lang == "ja";
  // Japanese titles are smaller: 44 instead of 52 for hearts, 50 instead of 55 for coins.
  const double titleSize = hearts ? (japanese ? 44 : 52) : (japanese ? 50 : 55);
  const Group parent = sheet_.addCard(sheet_.newTabList(),
                                      translate(hearts ? "Free Hearts" : "Free Coins"), titleSize);
  atlas_.newImageRect(parent, hearts ? "heartsad" : "coinsad", {.at = kCardPictureAt});

  Card& card = cards_[kind];
  // The button takes the size of the grey face, so the card does not change shape when one
  // replaces the other.
  card.adsBtn = newButton(
      config_, {.parent = parent,
                .sheet = atlas_,
                .defaultFrame = "buyup",
                .overFrame = "buydown",
                .at = kCardButtonAt,
                .size = atlas_.getWidthHeight("buygrey"),
                .txt = "Watch",
                .txtFontSize = 70,
                .txtX = kLabelX,
                .onPress = clickSound(),
                .onRelease = bound([this, kind] { ads_.watchAdsToGetHeartsOrCoins(kind); })});
  addCooldownFace(card, parent);
  // The icon belongs to both faces, so it sits on the card itself and not in the `nextIn` group,
  // which gets hidden.
  card.adsIcon = atlas_.newImageRect(parent, "videoad", {.at = kCardButtonAt + kIconAt});
  showState(kind);
  // This replaces any countdown already running for the kind, so building the card again does not
  // leave two timers ticking.
  if (!ads_.isAvailable(kind)) ads_.nextAdsTimer(kind);
}

void FreeCards::addCooldownFace(Card& card, const Group& parent) {
  card.nextIn = newGroup(parent, kCardButtonAt);
  atlas_.newImageRect(card.nextIn, "buygrey");
  newText(config_, card.nextIn,
          {.text = "Next in", .at = kNextInAt, .fontSize = 45, .maxWidth = kLabelWidth});
  card.nextInTime =
      newText(config_, card.nextIn, {.at = kTimeAt, .fontSize = 45, .maxWidth = kLabelWidth});
}

// Reads everything afresh from `ads_`. A busy kind keeps its button in view but disabled, and
// fractions of a second are dropped from the time.
void FreeCards::showState(FreeKind kind) {
  const Card& card = cards_[kind];
  card.adsBtn.setEnabled(!ads_.isBusy(kind));
  card.nextInTime.setText(hub::countdownText(static_cast<std::int64_t>(ads_.secondsLeft(kind))));
  showOrHideWatchBtn(kind, ads_.isAvailable(kind));
}

void FreeCards::showOrHideWatchBtn(FreeKind kind, bool show) {
  Card& card = cards_[kind];
  card.adsBtn.setVisible(show);
  card.nextIn.setVisible(!show);
  if (card.notIcon) show ? card.notIcon->showNotAnim() : card.notIcon->hide();
  // Both old pulses are cancelled first, since this can run several times for one card. The icon
  // then pulses on either face, the button only while it is shown.
  card.buttonPulse.cancel();
  card.iconPulse.cancel();
  if (show) card.buttonPulse = scalingAnimation(card.adsBtn);
  card.iconPulse = scalingAnimation(card.adsIcon);
}

Transition FreeCards::scalingAnimation(const DisplayObject& object) {
  // A cancelled pulse may have stopped part of the way, and without this reset the next one would
  // grow from that size.
  object.setScale(1);
  return animate(object, {.time = kPulseTime,
                          .scale = kPulseScale,
                          .easing = Easing::continuousLoop,
                          .iterations = 0});
}

void FreeCards::addBadges(const Group& tabBar, Point heartsAt, Point coinsAt) {
  // The entry in `cards_` may be made here or in `createCard`, whichever runs first. `createCard`
  // fills in the fields one by one, so it keeps a badge that is already there.
  cards_[FreeKind::hearts].notIcon.emplace(config_, *this, tabBar, heartsAt);
  cards_[FreeKind::coins].notIcon.emplace(config_, *this, tabBar, coinsAt);
}

bool FreeCards::checkForNotifications(bool keepBadges) {
  bool waiting = false;
  for (const FreeKind kind : {FreeKind::hearts, FreeKind::coins}) {
    // Moves on without hiding the badge of an unavailable kind; hiding is done in
    // `showOrHideWatchBtn`. Both kinds are visited even after the first is found, so that each
    // badge can light.
    if (!ads_.isAvailable(kind)) continue;
    waiting = true;
    auto& badge = cards_[kind].notIcon;
    if (badge && !keepBadges) badge->showNotAnim();
  }
  return waiting;
}

// `keepBadges` leaves only the tab badges alone; the hub's badge is set either way, if there is a
// hub.
void FreeCards::showOrHideShopNotIcon(bool keepBadges) {
  const bool waiting = checkForNotifications(keepBadges);
  if (const auto hub = gameList::getInstance(config_)) hub->showShopBadge(waiting);
}

}  // namespace quibbel::shop
