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
  /// Shows a picture with one large button, and a small one beside it.
  void tell(std::string_view picture, const PromptButton& large, const PromptButton& small);

 private:
  void addButton(const PromptButton& button, double x);

  Texture atlas_;
  Image card_;
};

}  // namespace quibbel::turns
