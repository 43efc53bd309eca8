// The place of the hint button or of the extend-time button, which shows one of their forms.
#pragma once

#include <optional>
#include <string>

#include "core/config.h"
#include "ui/factories.h"

namespace quibbel::game {

struct AidButtonParams {
  Group parent;
  Texture atlas;
  Point at;
  /// The name of the priced form's frames, without "up" and "down".
  std::string art;
  /// In English.
  std::string caption;
  /// In power-ups.
  int price = 0;
};

class AidButton {
 public:
  AidButton(Config& config, AidButtonParams params);

  /// The free form with its count while there are free uses, and otherwise the priced form.
  void showForSale(int freeUses, Callback onRelease);
  /// A form with the caption alone.
  void showPlain(const std::string& art, Callback onRelease);
  void showGreyed(bool withPrice = true);
  void hide() const { group_.removeChildren(); }

  void setEnabled(bool enabled) const { button_.setEnabled(enabled); }
  /// Whether a form that can be pressed is on screen.
  bool isOffered() const { return button_.isShown(); }
  const Group& group() const { return group_; }
  /// In content coordinates.
  Rect bounds() const;

 private:
  ButtonParams replaceWith(const std::string& art, Callback onRelease) const;
  ButtonParams priced(ButtonParams button) const;

  Config& config_;
  AidButtonParams params_;
  Group group_;
  Button button_;
};

}  // namespace quibbel::game
