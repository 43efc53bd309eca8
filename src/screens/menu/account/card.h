// The base of the account pop-ups: a card over a veil, which moves up while one of its fields is
// being edited. The cards beneath it are hidden, fields and all, until it closes.
#pragma once

#include <functional>
#include <string>

#include "engine/base/json.h"
#include "engine/widgets/text_field.h"
#include "screens/menu/account/login_class.h"
#include "screens/popups/popup_card.h"
#include "ui/spinner_class.h"

namespace quibbel::account {

inline constexpr Color kWarningRed = Color::hex(0xD62839);

/// A red text that shows for a while.
class Warning {
 public:
  Warning() = default;
  explicit Warning(Text text);

  /// Showing it again starts its time afresh.
  void show(Owner& card, double time);
  void hide();
  void setText(std::string_view text) const { text_.setText(std::string(text)); }

 private:
  Text text_;
  Timer timer_;
};

struct FieldParams {
  std::string name;
  /// From the card's top edge.
  double y = 0;
  bool secure = false;
  /// Whether the return key puts the keyboard away.
  bool isLast = true;
  double fontSize = 40;
  /// The system's font when empty.
  std::string font;
  Callback onFocus;
  Callback onChange;
};

class Card : public PopupCard {
 public:
  Card(Config& config, loginClass& login, std::string_view base = "popupbase");

 protected:
  /// The width of a field, and of the column that texts keep to.
  static constexpr double kColumn = 800;

  /// A point `y` below the card's top edge, and `x` to the right of its middle.
  Point at(double y, double x = 0) const;
  /// The label above a field, at its left end.
  Text addLabel(const std::string& text, double y, double fontSize, double maxWidth = kColumn);
  /// A centred red text.
  Text addRedText(const std::string& text, double y, double fontSize, double maxHeight);
  TextField addField(const FieldParams& params);
  Button addSubmitButton(double y, Callback onRelease);
  void addBackButton(std::string_view sound, Callback onRelease);

  /// Lets a touch on the veil put the keyboard away.
  void dismissKeyboardOnVeil();
  /// Also returns the card to its place.
  void dismissKeyboard();
  /// Closes this card, and the keyboard with it.
  void goBack();
  static spinnerParams over(const Button& button);

  loginClass& login_;
  /// How far the card moves up, clear of the keyboard.
  double lift_ = 200;
  /// Moves up what is placed with `at`, on a card whose contents leave room at the top.
  double rise_ = 0;

 private:
  void onClose() override;
  void showTopCard() const;
  void moveUpBy(double distance);

  Group cards_;
  Shape veil_;
};

}  // namespace quibbel::account
