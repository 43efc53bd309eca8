// The field that a guesser types into, with the ways to put the keyboard away and to get it back.
// In real time it lies on the guess bar and sends what is entered; in a turn-based turn it is out
// of sight, and only passes the typing on.
#pragma once

#include <functional>

#include "core/screen.h"
#include "engine/widgets/text_field.h"
#include "screens/game/round_setup.h"

namespace quibbel::game {

class GuessInput : public Screen {
 public:
  /// `onTileEdit` hears the typing of a turn-based turn.
  GuessInput(Config& config, const RoundSetup& setup,
             std::function<void(const EditEvent&)> onTileEdit);

  void focusKeyboard() const;
  void setKeyBoardVisibility(bool visible) const { textField_.setVisible(visible); }
  void clear() const { textField_.setText(""); }

 private:
  void addTouchArea(const Group& layer);
  void addGuessBar(const RoundSetup& setup);
  /// The placeholder and its cursor.
  Group addPrompt(Point centre, double width);
  void addKeyboardButton(const RoundSetup& setup);
  void blinkCursor(const DisplayObject& cursor);
  void onEdit(const EditEvent& event);

  TextField textField_;
};

}  // namespace quibbel::game
