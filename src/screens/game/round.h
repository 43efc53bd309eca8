// One turn as the local player sees it: everything around the canvas, built for the player's role
// and the game's mode. Closing it takes all of that away.
#pragma once

#include <memory>
#include <string>

#include "core/screen.h"
#include "screens/game/round_setup.h"

namespace quibbel {
class gameClass;
class ToolPalette;
}  // namespace quibbel

namespace quibbel::game {

class GuessFeed;
class GuessInput;
class Hints;
class Hud;
class TimeExtension;
class TurnPlay;
class WordLine;

struct RoundParams {
  Group parent;
  roleParams role;
  bool isDrawer = false;
  /// Empty when it is not known.
  std::string drawerName;
  Rect canvas;
};

class Round : public Screen {
 public:
  /// `game` closes this before it goes itself.
  Round(Config& config, gameClass& game, const RoundParams& params);

  /// Sets a turn-based turn going; the server drives a real-time one.
  void start();
  const RoundSetup& setup() const { return setup_; }

  // These do nothing where the role or the mode lacks what they act on.
  void blinkTryToDraw();
  void guessed(const guessLine& line);
  /// One second of a real-time turn.
  void timer(const Json& push);
  /// Restores the hints that were bought before a lost connection.
  void reconnectionHintPos(const Json& hintPos);
  void setKeyBoardVisibility(bool visible);
  void focusKeyboard();
  void clearGuess();
  void createCurrentVoiceUsers();
  /// Shows or hides the palette and all that lies below the canvas.
  void showControls(bool shown);

  Hints& hints() const { return *hints_; }
  /// These two are null in a turn-based turn.
  Hud* hud() const { return hud_.get(); }
  TimeExtension* extension() const { return extension_.get(); }

 private:
  void addLayers(const Rect& canvas);
  void addTopBar();
  void createButtons(const std::string& drawerName);
  void createKeyBoard();
  void addRealTimeHud(const std::string& drawerName);
  void addFeed();
  void addAids();
  /// The hint and extend-time buttons stand over the drawer's canvas, and below a guesser's.
  const Group& aidLayer() const { return setup_.isDrawer ? setup_.upper : setup_.lower; }
  void showLetter(int position, const std::string& letter);
  void autoRevealHint(const Json& letters);
  void hintAndExtendTips(int secondsLeft);

  gameClass& game_;
  RoundSetup setup_;
  std::shared_ptr<Hud> hud_;
  std::shared_ptr<WordLine> wordLine_;
  std::shared_ptr<GuessFeed> feed_;
  std::shared_ptr<GuessInput> input_;
  std::shared_ptr<Hints> hints_;
  std::shared_ptr<TimeExtension> extension_;
  std::shared_ptr<TurnPlay> turnPlay_;
  std::shared_ptr<ToolPalette> palette_;
  /// Marks the feed of a guesser until its first line comes.
  Image feedIcon_;
  Group voiceGroup_;
  /// The timer pushes of this turn so far.
  int hintTimer_ = 0;
};

}  // namespace quibbel::game
