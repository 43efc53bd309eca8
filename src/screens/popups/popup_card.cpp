/*
 * Supplies the parts that pop-up cards are built from: a dimmer or backdrop, the card image,
 * texts, buttons and a way to close. Pieces are added to one group in the order of the calls, so
 * whatever covers the screen goes in before the card. The card must be added before onCard is
 * used.
 */
#include "screens/popups/popup_card.h"

#include "screens/backdrop.h"
#include "screens/popups/popupui_class.h"
#include "ui/palette.h"

namespace quibbel {
namespace {

constexpr Point kCloseInset{-45, 45};
constexpr double kHoldBackTime = 2000;
constexpr double kHeldFadeTime = 500;

}  // namespace

// Dismissing such a card destroys the whole pop-up. The callback is bound to the pop-up, whose
// reference it holds.
PopupCard::PopupCard(Config& config, popupuiClass& popup)
    : PopupCard(config, popup.group(), popup.bound([&popup] { popup.destroy(); })) {}

PopupCard::PopupCard(Config& config, const Group& parent, Callback onDismiss)
    : Screen(config, parent),
      atlas_(textures().getTexture("popups")),
      destroyPopup_(std::move(onDismiss)) {}

Shape PopupCard::addDimmer(double alpha) { return newVeil(config_, group_, alpha); }

void PopupCard::addBackdrop() { newBackdrop(config_, group_); }

void PopupCard::addCard(std::string_view frame) {
  card_ = atlas_.newImageRect(group_, frame, {.at = screenCentre()});
  card_.swallowTouches();
}

Text PopupCard::addText(const std::string& text, Point at, double fontSize, double width,
                        double maxHeight) {
  return newText(config_, group_,
                 {.text = text,
                  .at = at,
                  .fontSize = fontSize,
                  .color = kInk,
                  .width = width,
                  .maxHeight = maxHeight});
}

// The art name is a stem: "okay" needs the frames "okayup" and "okaydown" in the atlas. An empty
// sound makes the press silent.
TextButton PopupCard::addButton(const CardButtonParams& params) {
  return newButton(config_,
                   {.parent = group_,
                    .sheet = atlas_,
                    .defaultFrame = params.art + "up",
                    .overFrame = params.art + "down",
                    .at = params.at,
                    .txt = params.label,
                    .txtFontSize = params.fontSize,
                    .onPress = params.sound.empty() ? Callback() : clickSound(params.sound),
                    .onRelease = params.onRelease});
}

Button PopupCard::addCloseButton(Callback onRelease) {
  // (1, 0) is the card's top right corner, and the inset moves the button 45 in and 45 down.
  return addButton({.art = "close1",
                    .at = onCard(1, 0) + kCloseInset,
                    .onRelease = std::move(onRelease),
                    .sound = AudioManager::CLOSE_BTN});
}

void PopupCard::holdBack(const Button& button) {
  button.setAlpha(0);
  const Image wheel = textures().getTexture("lobby").newImageRect(group_, "loadingspinner",
                                                                  {.at = button.position()});
  // The wheel turns once in 2000, then gives way to the button, which is fully visible at 2500.
  animate(wheel, {.time = kHoldBackTime, .rotation = 360, .onComplete = [this, wheel, button] {
                    wheel.remove();
                    animate(button, {.time = kHeldFadeTime, .alpha = 1});
                  }});
}

Point PopupCard::onCard(double x, double y) const {
  // Takes fractions of the card from its top left corner. On a card 600 by 400 centred at (500,
  // 800), (1, 0) gives (800, 600).
  return card_.position() + Point{(x - 0.5) * card_.width(), (y - 0.5) * card_.height()};
}

void PopupCard::dismiss() { callIfSet(destroyPopup_); }

}  // namespace quibbel
