// The place of the hint button or of the extend-time button, which shows one of their forms.
#pragma once

#include <string>

#include "core/config.h"
#include "ui/factories.h"

namespace quibbel::game {

struct AidPlace {
  Group parent;
  Point at;
  double scale = 1;
};

struct AidButtonParams {
  Texture atlas;
  /// The name of the priced form's frames, without "up" and "down".
  std::string art;
  /// In English.
  std::string caption;
  /// In power-ups.
  int price = 0;
};

class AidButton {
 public:
  /// It stands in `layer`, as `place` says.
  AidButton(Config& config, const Group& layer, const AidPlace& place, AidButtonParams params);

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
  void addLabel(const Group& face, std::string text, Point at) const;
  void addPrice(const Group& face) const;
  void addFreeCount(int count) const;

  Config& config_;
  AidButtonParams params_;
  Group group_;
  Button button_;
};

}  // namespace quibbel::game
