// What a real-time turn shows around its word: the Menu button, the clock, and the lines that tell
// who is drawing, or is not.
#pragma once

#include <string>

#include "core/screen.h"
#include "engine/text/text.h"
#include "screens/game/round_setup.h"

namespace quibbel::game {

struct HudParams {
  /// The length of a turn in seconds.
  int gameTime = 0;
  /// Empty when it is not known.
  std::string drawerName;
  Callback onMenu;
};

class Hud : public Screen {
 public:
  Hud(Config& config, const RoundSetup& setup, const HudParams& params);

  void showTime(int secondsLeft);
  /// Tells guessers how long an idle drawer has left; 0 takes the notice away.
  void showNoDrawerTime(int seconds);
  /// Shows the drawer four pieces of advice, one after the other.
  void blinkTryToDraw(std::size_t first = 0);

  const Text& countDown() const { return countDown_; }

 private:
  void addClock(const RoundSetup& setup);
  void addDrawerLines(const RoundSetup& setup);
  void addGuesserLines(const RoundSetup& setup, const std::string& drawerName);

  int gameTime_;
  Text countDown_;
  DisplayObject timer_progressBar_;
  Transition slide_;
  Text tryToDraw_;
  Group noDrawerNotice_;
  Text skipTimer_;
};

}  // namespace quibbel::game
