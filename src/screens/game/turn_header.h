// What a turn-based turn shows around its word: the opponent, the round, the verdict and the
// controls.
#pragma once

#include <string>

#include "core/screen.h"
#include "engine/text/text.h"
#include "screens/game/letter_tiles.h"
#include "screens/game/round_setup.h"
#include "ui/portrait.h"

namespace quibbel::game {

struct TurnHeaderParams {
  std::string opponent;
  PlayerLook opponentLook;
  int round = 1;
  Callback onSend;
  Callback onGiveUp;
  Callback onBack;
  Callback onSkip;
};

class TurnHeader : public Screen {
 public:
  TurnHeader(Config& config, const RoundSetup& setup, const TurnHeaderParams& params);

  /// Fills the room of the hidden controls with the two players, for as long as `overlay` lasts.
  void addWaitingPanel(const Group& overlay);
  void showSendButton(bool shown) const { sendBtn_.setVisible(shown); }
  void showSkipButton() const { forwardBtn_.setVisible(true); }
  /// Shows the green or the red bar, or neither. `wrongText` is in English.
  void showVerdict(Verdict verdict, const char* wrongText = "Try Again!");

 private:
  void addDrawerControls();
  void addGuesserControls();
  void addWatcherControls();
  Text addLine(std::string text, double y, double fontSize, Color color);
  DisplayObject addButton(const Group& parent, const std::string& up, const std::string& down,
                          Point at, Callback onRelease);
  void addRoundBadge(const Group& parent, Point at, Color captionColor);
  void addLineUp(const Group& panel, double y);
  void addPlayer(const Group& panel, Point at, const PlayerLook& look, const std::string& name,
                 bool draws);

  const RoundSetup& setup_;
  TurnHeaderParams params_;
  Texture atlas_;
  double width_;
  Text opponentLine_;
  Group verdict_;
  DisplayObject sendBtn_;
  DisplayObject forwardBtn_;
};

}  // namespace quibbel::game
