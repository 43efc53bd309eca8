// What both reward screens count onto: the counters in the top row, and the experience bar.
#pragma once

#include "core/screen.h"
#include "engine/text/text.h"
#include "screens/results/reward_params.h"
#include "ui/progress_bar.h"

namespace quibbel::results {

/// In the order of the top row.
enum class Currency { coins, trophies, hearts };

/// Hidden until `show`.
class RewardCounter : public Component {
 public:
  RewardCounter(Screen& screen, Currency currency, int value);

  /// Shows the new total at once.
  void add(int amount);
  void show() const { group_.setVisible(true); }
  void pop(double delay = 0) { scaleTo(1.2, delay); }
  /// Also calls off a pop that has not finished.
  void settle(double scale = 1) { scaleTo(scale, 0); }
  /// Counts up to the new total, with the currency's own burst and sound.
  void countOn(int amount, Callback onDone);

 private:
  void scaleTo(double scale, double delay);
  /// Answers the way to end the sound.
  Callback startSound();

  Currency currency_;
  int total_;
  Group group_;
  Text number_;
  Transition scaling_;
};

/// The bar between the stars of this level and the next.
class ExperienceBar : public Component {
 public:
  ExperienceBar(Screen& screen, const rewardScreenParams& params, Point at, const char* mask);

  const Group& group() const { return group_; }
  /// Slides to what the game has added, and no further than the bar's end.
  void fill(Callback onDone);
  /// Leaves only the next level's star, which moves to the middle.
  void celebrateLevel();

 private:
  Group addStar(double x, int level);

  ProgressUpdate filled_;
  Group group_;
  ProgressBarClass bar_;
  Group currentStar_;
  Group nextStar_;
};

/// An amount or a place, shown as it is.
Text newFigure(Config& config, const Group& parent, std::string text, Point at, double fontSize,
               Color color = kWhite);

}  // namespace quibbel::results
