// What lies over the game screen in a turn-based turn: the overlay that starts it, and its
// questions.
#pragma once

#include <string>

#include "core/screen.h"
#include "screens/game/round_setup.h"
#include "ui/factories.h"

namespace quibbel::turns {

/// Waits for a tap, so that nothing is drawn or replayed before the player is ready.
class StartOverlay : public Screen {
 public:
  StartOverlay(Config& config, const Group& parent, const game::RoundSetup& setup, Callback onTap);
};

struct PromptButton {
  std::string up;
  std::string down;
  /// In English.
  std::string label;
  /// What the answer does, in smaller type under the label.
  std::string meaning;
  /// For the analytics, where there is one.
  std::string event;
  Callback action;
};

/// A card over a veil. Its buttons do not close it by themselves.
class Prompt : public Screen {
 public:
  Prompt(Config& config, const Group& parent);

  /// The texts are in English.
  void ask(const std::string& title, const std::string& line, const PromptButton& left,
           const PromptButton& right);
  /// Shows a picture over one large button, with a small one beside it.
  void tell(std::string_view picture, const PromptButton& large, const PromptButton& small);
  /// A third answer, under the card.
  void addWayOut(const PromptButton& button);

 private:
  void addLine(const std::string& text, double y, double fontSize, Color color);
  /// `at` is measured from the middle of the card.
  void addButton(const PromptButton& button, Point at);

  Texture atlas_;
  Image card_;
};

}  // namespace quibbel::turns
