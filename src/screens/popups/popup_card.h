// The base of what a builder draws into a pop-up, with the pieces that all cards are made of.
#pragma once

#include <string>
#include <string_view>

#include "core/audio_manager.h"
#include "core/screen.h"
#include "ui/factories.h"

namespace quibbel {

class popupuiClass;

struct CardButtonParams {
  /// The frames' name without "up" and "down".
  std::string art;
  /// In English; empty where the art carries the word.
  std::string label;
  Point at;
  Callback onRelease;
  /// Empty for a silent button.
  std::string_view sound = AudioManager::ALL_BUTTON;
  double fontSize = 56;
};

class PopupCard : public Screen {
 public:
  PopupCard(Config& config, popupuiClass& popup);
  /// A card in some other group, for which `dismiss` runs `onDismiss`.
  PopupCard(Config& config, const Group& parent, Callback onDismiss);

 protected:
  /// Darkens the screen and keeps every touch from it.
  Shape addDimmer(double alpha = 0.4);
  /// Hides the screen altogether.
  void addBackdrop();
  /// A frame in the middle of the screen, which becomes `card_`.
  void addCard(std::string_view frame = "popupbase");
  /// A dark text, wrapped to `width` and shrunk where it would be higher than `maxHeight`.
  Text addText(const std::string& text, Point at, double fontSize, double width,
               double maxHeight = 0);
  TextButton addButton(const CardButtonParams& params);
  /// The cross at the card's upper right corner.
  Button addCloseButton(Callback onRelease);
  /// Shows a turning wheel in the button's place for two seconds, so that the card gets read.
  void holdBack(const Button& button);

  /// A point on the card, in fractions of its size from its top left corner.
  Point onCard(double x, double y) const;
  /// Destroys the pop-up, with all its cards.
  void dismiss();

  /// The pop-ups' atlas, unless a card chooses another.
  Texture atlas_;
  Image card_;

 private:
  Callback destroyPopup_;
};

}  // namespace quibbel
