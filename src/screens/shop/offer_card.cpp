/*
 * Draws an offer's card in one group, and the pop-up shown once the offer is obtained. The
 * constructor works out the reward and the cost first, then adds tag, slot, item, name and buy
 * button from them. The button only hands the card to `onBuy`: whether the player can pay is the
 * caller's decision, and watched ads come back through `showProgress`. The pop-up needs no card,
 * as it works from the `shopOffer` alone.
 */
#include "screens/shop/offer_card.h"

#include <fmt/format.h>

#include "data/unlock_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "screens/menu/entry.h"

namespace quibbel::shop {
namespace {

// From the card's centre.
constexpr Point kItemAt{0, -108};
constexpr Point kTimesAt{96, -12};
constexpr Point kNameAt{0, 52};
constexpr Point kButtonAt{0, 166};
constexpr double kNameWidth = 280;
// In bytes, as `std::string::size` counts them, so a letter that takes two bytes in UTF-8 counts
// twice.
constexpr std::size_t kShortName = 7;
constexpr double kToolScale = 0.9;
constexpr double kTagRise = 14;
// From the buy button's centre.
constexpr Point kIconAt{-84, -5};
constexpr double kPriceX = 32;

constexpr double kObtainedVeil = 0.94;
constexpr double kObtainedScale = 1.5;
constexpr double kObtainedHoldTime = 500;

std::string timesText(int count) { return fmt::format("x{}", count); }

/// The hub's tabs lie above the shop and go on working, so they fade into the veil instead.
void dimHubTabsUnder(Config& config, const Group& popup) {
  const auto panel = entry::getInstance(config);
  if (!panel) return;
  // Leaves 0.06, the same share that the veil lets through of what lies under it.
  panel->btnGroup.setAlpha(1 - kObtainedVeil);
  popup.onRemoved([tabs = panel->btnGroup] { tabs.setAlpha(1); });
}

}  // namespace

// `reward` and `cost` are computed from the member `params`, so `params` has to stay declared
// before them in the class.
shopCard::shopCard(Config& config, const shopCardParams& cardParams, int adsWatched,
                   std::function<void(shopCard&)> onBuy)
    : Screen(config, cardParams.parent),
      params(cardParams),
      reward(makeShopOffer(catalogue(), params.tier, params.item)),
      cost(offerCost(catalogue(), params.tier, params.item)),
      atlas_(textures().getTexture("shop")) {
  group_.setPosition(params.at);
  const Image slot = atlas_.newImageRect(group_, "slot" + tierKey(params.tier));
  if (params.tagged) addTag(slot.bounds().top());
  // Puts the slot over the tag drawn just before it, which leaves only the tag's upper part in
  // view. What is added after this line lies on the slot.
  slot.toFront();
  addItem();
  addName();
  addBuyButton(adsWatched, bound([this, onBuy] { onBuy(*this); }));
}

// For tiers paid in ads only: in the coin tier it would overwrite the price, so the callers see to
// the tier first.
void shopCard::showProgress(int adsWatched) const {
  price_.setText(fmt::format("{}/{}", adsWatched, cost));
}

void shopCard::addTag(double slotTop) {
  const Image tag =
      atlas_.newImageRect(group_, "tag_" + tierKey(params.tier), {.at = {0, slotTop - kTagRise}});
  // Centred in the strip that shows above the slot: with the tag's top at -260 and the slot's at
  // -200, the text stands at -230.
  newText(config_, group_,
          {.text = tierName(params.tier),
           .at = {0, (tag.bounds().top() + slotTop) / 2},
           .fontSize = 36,
           .maxWidth = tag.width() - 30});
}

void shopCard::addItem() {
  const double scale = reward.mainType == ItemType::highlighter ? kToolScale : 1;
  textures()
      .getTexture(reward.atlas())
      .newImageRect(group_, reward.name, {.at = kItemAt, .scale = scale});
  // Only game items have `times`; an amount of coins or power-ups is written in the place of the
  // name.
  if (!reward.times) return;
  newText(config_, group_,
          {.text = timesText(*reward.times),
           .at = kTimesAt,
           .fontSize = 56,
           .color = kInk,
           .outline = kWhite,
           .dontTransalte = true});
}

void shopCard::addName() {
  const std::string name =
      reward.isAmount() ? timesText(reward.serverArr.value) : translate(reward.orName);
  // Up to seven bytes are set at 70, eight at 52, and each further one takes off 1. The name has
  // been translated above, hence `dontTransalte`.
  newText(config_, group_,
          {.text = name,
           .at = kNameAt,
           .fontSize = name.size() > kShortName ? 60.0 - name.size() : 70,
           .color = kInk,
           .maxWidth = kNameWidth,
           .dontTransalte = true});
}

void shopCard::addBuyButton(int adsWatched, Callback onRelease) {
  const bool inCoins = isPaidInCoins(params.tier);
  const TextButton button = newButton(
      config_, {.parent = group_,
                .sheet = atlas_,
                .defaultFrame = "buyup",
                .overFrame = "buydown",
                .at = kButtonAt,
                .txt = inCoins ? std::to_string(cost) : fmt::format("{}/ {}", adsWatched, cost),
                .txtX = kPriceX,
                .onPress = clickSound(),
                .onRelease = std::move(onRelease)});
  atlas_.newImageRect(button.face(), inCoins ? "buttoncoin" : "videoad", {.at = kIconAt});
  // Kept so that `showProgress` can change the label without building the button again.
  price_ = button.txt;
}

void showObtainedPopup(Component& owner, const Group& parent, const shopOffer& offer,
                       Callback onClosed) {
  Config& config = owner.config();
  const Point centre = config.engine.stage().centre();
  const Group popup = newGroup(parent);
  const Shape veil = newVeil(config, popup, kObtainedVeil);
  dimHubTabsUnder(config, popup);
  textureManager& textures = *config.libs.TEXTURE_MANAGER;

  createText(config, popup, "Congratulation!\nYou obtain", centre - Point{0, 400}, 84);
  textures.getTexture("shop").newImageRect(popup, "obtainedshine", {.at = centre, .scale = 2});
  textures.getTexture(offer.atlas())
      .newImageRect(popup, offer.name, {.at = centre, .scale = kObtainedScale});
  const Point below = centre + Point{0, 350};
  // A colour or a tool gets no line, as its value is 1, and neither does a game item granted once.
  // Coins and power-ups get theirs even at 1.
  if (offer.isWorn()) {
    createText(config, popup, "Click on your profile picture in menu to equip this", below, 52,
               800);
  } else if (offer.isAmount() || offer.serverArr.value > 1) {
    createText(config, popup, timesText(offer.serverArr.value), below, 110);
  }

  // The veil gets its touch listener only when the wait is over, so an earlier touch does not
  // close the pop-up unread. The pop-up is removed before `onClosed` runs, so whatever that draws
  // is not covered by it.
  owner.after(kObtainedHoldTime, [=] {
    veil.onTouchEnded([=] {
      popup.remove();
      callIfSet(onClosed);
    });
  });
}

}  // namespace quibbel::shop
