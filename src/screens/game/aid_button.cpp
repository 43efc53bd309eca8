#include "screens/game/aid_button.h"

#include "ui/palette.h"

namespace quibbel::game {
namespace {

constexpr double kCaptionY = 18;
constexpr double kSecondLineDrop = 34;
/// The price stands beside the heart in the art.
constexpr double kPriceX = 20;
constexpr Point kFreeCountAt{62, -62};

}  // namespace

AidButton::AidButton(Config& config, AidButtonParams params)
    : config_(config), params_(std::move(params)), group_(newGroup(params_.parent, params_.at)) {}

void AidButton::showForSale(int freeUses, Callback onRelease) {
  if (freeUses <= 0) {
    button_ = newButton(config_, priced(replaceWith(params_.art, std::move(onRelease))));
    return;
  }
  ButtonParams free = replaceWith("free" + params_.art, std::move(onRelease));
  free.txt2 = "Free";
  button_ = newButton(config_, free);
  newText(config_, group_,
          {.text = 'x' + std::to_string(freeUses),
           .at = kFreeCountAt,
           .fontSize = 44,
           .color = kSun,
           .outline = kInk,
           .dontTransalte = true});
}

void AidButton::showPlain(const std::string& art, Callback onRelease) {
  ButtonParams plain = replaceWith(art, std::move(onRelease));
  plain.txtY += kSecondLineDrop / 2;
  plain.txtFontSize = 38;
  button_ = newButton(config_, plain);
}

void AidButton::showGreyed(bool withPrice) {
  const ButtonParams cover = replaceWith(params_.art, {});
  newGreyCover(config_, withPrice ? priced(cover) : cover);
}

Rect AidButton::bounds() const {
  return Rect::around(params_.parent.localToContent(params_.at),
                      params_.atlas.getWidthHeight(params_.art + "up"));
}

ButtonParams AidButton::replaceWith(const std::string& art, Callback onRelease) const {
  hide();
  return {.parent = group_,
          .sheet = params_.atlas,
          .defaultFrame = art + "up",
          .overFrame = art + "down",
          .txt = params_.caption,
          .txtFontSize = 30,
          .txtY = kCaptionY,
          .txt2FontSize = 30,
          .txt2Y = kSecondLineDrop,
          .onRelease = std::move(onRelease)};
}

ButtonParams AidButton::priced(ButtonParams button) const {
  button.txt2 = std::to_string(params_.price);
  button.txt2X = kPriceX;
  return button;
}

}  // namespace quibbel::game
