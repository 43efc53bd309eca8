// The overlay that tells how a real-time round ended. It covers the screen for a few seconds and
// then removes itself.
#pragma once

#include "engine/text/text.h"
#include "ui/effects/effect.h"

namespace quibbel {

struct wordGuessParams {
  // The first of these that is set is the outcome; with none the player was too late.
  bool isGuessed = false;
  bool isDrawer = false;
  bool timeUp = false;
  bool notGuessed = false;
  /// In the display language.
  std::string word;

  std::optional<Group> group;
  std::optional<Point> at;
  double scale = 1;
};

class wordGuessAnim : public Effect {
 public:
  wordGuessAnim(Config& config, const wordGuessParams& params = {});

  void showWord(const std::string& word);
  Group getGroup() const { return group_; }

 private:
  struct Outcome;

  static const Outcome& outcomeOf(const wordGuessParams& params);
  void addVeil();
  void addCaptions(const Outcome& outcome);
  void play(const Outcome& outcome);

  Group captions_;
};

}  // namespace quibbel
