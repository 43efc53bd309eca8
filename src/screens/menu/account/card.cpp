#include "screens/menu/account/card.h"

namespace quibbel::account {
namespace {

constexpr double kVeilAlpha = 0.6;
constexpr double kFieldShare = 0.9;
constexpr Point kBackInset{230, -130};

}  // namespace

Warning::Warning(Text text) : text_(std::move(text)) { text_.setVisible(false); }

void Warning::show(Owner& card, double time) {
  text_.setVisible(true);
  timer_.cancel();
  timer_ = card.after(time, [text = text_] { text.setVisible(false); });
}

void Warning::hide() {
  timer_.cancel();
  text_.setVisible(false);
}

Card::Card(Config& config, loginClass& login, std::string_view base)
    : PopupCard(config, login.group(), login.bound(&loginClass::removeAll)),
      login_(login),
      cards_(login.group()) {
  showTopCard();
  atlas_ = textures().getTexture("login");
  veil_ = addDimmer(kVeilAlpha);
  addCard(base);
}

Point Card::at(double y, double x) const { return onCard(0.5, 0) + Point{x, y - rise_}; }

Text Card::addLabel(const std::string& text, double y, double fontSize, double maxWidth) {
  return newText(config_, group_,
                 {.text = text,
                  .at = at(y, -kColumn / 2 + 10),
                  .fontSize = fontSize,
                  .color = kInk,
                  .anchor = kAnchorLeft,
                  .maxWidth = maxWidth});
}

Text Card::addRedText(const std::string& text, double y, double fontSize, double maxHeight) {
  Text added = addText(text, at(y), fontSize, kColumn, maxHeight);
  added.setColor(kWarningRed);
  return added;
}

TextField Card::addField(const FieldParams& params) {
  const Image frame = atlas_.newImageRect(group_, "textbox", {.at = at(params.y)});
  const auto onEdit = [this, params](const EditEvent& event) {
    switch (event.phase) {
      case EditPhase::began:
        moveUpBy(lift_);
        return callIfSet(params.onFocus);
      case EditPhase::editing:
        return callIfSet(params.onChange);
      case EditPhase::submitted:
        if (params.isLast) dismissKeyboard();
        return;
      case EditPhase::ended:
        return moveUpBy(0);
    }
  };
  TextField field =
      newTextField(config_.engine, group_,
                   {.at = frame.position(),
                    .size = {frame.width() * kFieldShare, frame.height() * kFieldShare},
                    .fontSize = params.fontSize,
                    .color = kInk,
                    .font = params.font,
                    .secure = params.secure,
                    .onEdit = bound(onEdit)});
  field.setName(params.name);
  return field;
}

Button Card::addSubmitButton(double y, Callback onRelease) {
  return addButton({.art = "submit",
                    .label = "Submit",
                    .at = at(y),
                    .onRelease = std::move(onRelease),
                    .fontSize = 65});
}

void Card::addBackButton(std::string_view sound, Callback onRelease) {
  addButton({.art = "back1",
             .label = "BACK",
             .at = onCard(0, 1) + kBackInset,
             .onRelease = std::move(onRelease),
             .sound = sound,
             .fontSize = 60});
}

void Card::dismissKeyboardOnVeil() {
  veil_.onTouch(bound([this](const TouchEvent& touch) {
    if (touch.began()) dismissKeyboard();
    return true;
  }));
}

void Card::dismissKeyboard() {
  config_.dismissKeyboard();
  moveUpBy(0);
}

void Card::goBack() {
  dismissKeyboard();
  close();
}

spinnerParams Card::over(const Button& button) { return {.at = button.contentBounds().centre()}; }

void Card::onClose() {
  PopupCard::onClose();
  showTopCard();
}

void Card::showTopCard() const {
  const auto cards = cards_.children();
  for (const DisplayObject& card : cards) card.setVisible(card == cards.back());
}

void Card::moveUpBy(double distance) {
  group_.setY(-distance);
  veil_.setY(screenCentre().y + distance);
}

}  // namespace quibbel::account
