// The banners of the turbo overlay, one at a time. Each hides the game's hint and extend-time
// controls and its clock for as long as it announces something.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "engine/text/text.h"

namespace quibbel::results {

struct takeToTopParams {
  bool drawer = false;
  /// Runs when the banner has gone, and at once when there is none to take away.
  Callback callback;
};

class TurboBanners : public Component {
 public:
  TurboBanners(Screen& overlay, int noOfRounds);

  void nextRoundStartsInTransition();
  void gameEndsInTransition();
  /// Is never seen: the word choice shows in its place.
  void yourTurnToDrawTransition(const std::string& word);
  /// In "red" it tells the player that the word was missed.
  void isGuessedTransition(const std::string& guesserName, const std::string& word,
                           std::string_view colour = "green");
  void wordNotGuessedTransition(const std::string& word);
  /// Takes away a banner that shows a turn's outcome or the game's end.
  void takeTransitionsToTop(takeToTopParams params = {});

  /// At 0 the banner slides away; `onGone` is told whether it was that of the game's end.
  void setCountDownText(int seconds, std::function<void(bool gameHasEnded)> onGone);
  void fadeOutYouWordToDraw(int seconds);

  void getInitialHintAndExtendValues();
  void hideOrShowHintAndExtend(bool hide);

  /// The next drawer's name and id.
  std::string DN;
  std::string turboDrawerUid;
  /// The turns announced so far.
  int turnCount = 0;

 private:
  enum class Kind { roundStart, yourTurn, outcome, gameEnd };

  /// Takes the place of the banner that is showing. The texts are in the display language.
  void build(Kind kind, std::string_view frame, const std::string& headline,
             const std::string& word);
  void slideDown(double time);
  void slideUp(double time, Callback onGone);
  std::string roundHeadline() const;
  std::string pickerName() const;
  void onClose() override;

  int noOfRounds_;
  Kind kind_ = Kind::roundStart;
  bool hasAnnouncedRound_ = false;
  Group banner_;
  Text headline_;
  Text figure_;
  Transition slide_;
  /// Those of the game's controls that were visible when they were last looked at.
  std::vector<DisplayObject> controls_;
  bool controlsHidden_ = false;
};

}  // namespace quibbel::results
