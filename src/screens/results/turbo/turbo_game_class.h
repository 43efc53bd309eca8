// The game screen's companion in a turbo game: a score board that slides in from the right edge,
// and banners that announce each turn. Only a game in `turboMode` makes one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "engine/widgets/button.h"
#include "screens/game/game_records.h"
#include "screens/results/turbo/turbo_banners.h"
#include "screens/results/turbo/turbo_ranking.h"

namespace quibbel {

struct turboParams {
  Group group;
  /// The ids of those whose rows get the guesser's and the drawer's badge.
  std::string guesser;
  std::string drawer;
  std::vector<ScoreRow> newScore;
  std::vector<ScoreRow> previousScore;
  /// One for each player unless given.
  std::optional<int> noOfRounds;
};

class turboGameClass : public Screen {
 public:
  static std::shared_ptr<turboGameClass> new_(Config& config, turboParams params);
  static std::shared_ptr<turboGameClass> getInstance(Config& config);

  turboGameClass(Config& config, turboParams params);

  /// Builds the sleeve, and beside it the closed board. Once.
  void create();
  void remove() { close(); }

  /// Opens the board. With `animated` its rows then catch up with the game's scores.
  void fromLeftToRight(bool animated = false);
  void fromRightToLeft(Callback callback = {});
  void automaticTransition() { fromLeftToRight(true); }

  /// At 0 the banner leaves and the board closes, and after the last turn the game's end begins.
  void setCountDownText(int seconds);
  results::TurboBanners& banners() { return banners_; }

 private:
  Button addSleeve(const std::string& frame, Callback onRelease);
  void slideTo(double x, Callback onArrived);

  turboParams params_;
  Button showScoreboardBtn_;
  Button hideScoreboardBtn_;
  Transition slide_;
  std::optional<results::TurboRanking> ranking_;
  results::TurboBanners banners_;
};

}  // namespace quibbel
