/*
 * Shows one form of an aid at a time inside a group that stays put. Every form is built through
 * `replaceWith`, which empties the group first, and its caption, price and count are added to the
 * new face, so they go when the face goes. `showPlain` has to run before anything else is added,
 * because it sets the `button_` whose face the other labels use.
 */
#include "screens/game/aid_button.h"

#include "engine/scene/shape.h"
#include "ui/palette.h"

namespace quibbel::game {
namespace {

constexpr double kFontSize = 40;
constexpr double kLabelWidth = 204;
constexpr Point kCaptionAt{0, 12};
constexpr Point kFreeAt{0, 62};
/// The price stands beside the heart in the art.
constexpr Point kPriceAt{24, 62};
constexpr Point kFreeCountAt{80, -58};
constexpr Size kFreeCountBadge{66, 50};

}  // namespace

AidButton::AidButton(Config& config, const Group& layer, const AidPlace& place,
                     AidButtonParams params)
    : config_(config), params_(std::move(params)), group_(newGroup(layer, place.at)) {
  group_.setScale(place.scale);
}

void AidButton::showForSale(int freeUses, Callback onRelease) {
  // With `hint` as the art, the free form's frames are `freehintup` and `freehintdown`.
  showPlain(freeUses > 0 ? "free" + params_.art : params_.art, std::move(onRelease));
  if (freeUses <= 0) return addPrice(button_.face());
  addLabel(button_.face(), "Free", kFreeAt);
  addFreeCount(freeUses);
}

void AidButton::showPlain(const std::string& art, Callback onRelease) {
  button_ = newButton(config_, replaceWith(art, std::move(onRelease)));
  addLabel(button_.face(), params_.caption, kCaptionAt);
}

// This form is a cover and not a button: it gets no callback, and `button_` still refers to the
// form that was removed.
void AidButton::showGreyed(bool withPrice) {
  const Group cover = newGreyCover(config_, replaceWith(params_.art, {}));
  addLabel(cover, params_.caption, kCaptionAt);
  if (withPrice) addPrice(cover);
}

// The size comes from the priced form's frame, so it is the same whichever form is up, and also
// when none is.
Rect AidButton::bounds() const {
  return Rect::around(group_.localToContent({}),
                      params_.atlas.getWidthHeight(params_.art + "up") * group_.xScale());
}

ButtonParams AidButton::replaceWith(const std::string& art, Callback onRelease) const {
  // This runs while the arguments of the factory call are worked out, so the old form is gone
  // before the new one is made.
  hide();
  return {.parent = group_,
          .sheet = params_.atlas,
          .defaultFrame = art + "up",
          .overFrame = art + "down",
          .onRelease = std::move(onRelease)};
}

void AidButton::addLabel(const Group& face, std::string text, Point at) const {
  newText(config_, face,
          {.text = std::move(text), .at = at, .fontSize = kFontSize, .maxWidth = kLabelWidth});
}

void AidButton::addPrice(const Group& face) const {
  addLabel(face, std::to_string(params_.price), kPriceAt);
}

void AidButton::addFreeCount(int count) const {
  newRect(button_.face(), {.at = kFreeCountAt,
                           .size = kFreeCountBadge,
                           .fill = kSun,
                           .cornerRadius = kFreeCountBadge.height / 2});
  // The width left for the text is 66 - 12 = 54, which keeps 6 units free at each end of the
  // badge.
  newText(config_, button_.face(),
          {.text = 'x' + std::to_string(count),
           .at = kFreeCountAt - Point{0, 2},
           .fontSize = kFontSize,
           .color = kInk,
           .maxWidth = kFreeCountBadge.width - 12,
           .dontTransalte = true});
}

}  // namespace quibbel::game
