/*
 * Opens and closes the score board by moving one group sideways, with the sleeve buttons, touch
 * area, board and rows in it; x 0 is closed. create has to come first, since it makes the sleeves
 * that a slide swaps and the ranking that an animated opening refreshes. Countdown calls go on to
 * the banners, whose report at zero closes the board and, if the game is over, starts its closing
 * scenes.
 */
#include "screens/results/turbo/turbo_game_class.h"

#include "engine/scene/shape.h"
#include "screens/game/game_class.h"
#include "screens/results/inter_score_board.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

// As multiples of the middle of the screen.
constexpr Point kSleeve{1.955, 0.72};
constexpr double kOpenX = -1.09;

/// From the sleeve down to the board's middle.
constexpr double kBoardDrop = 170;
constexpr double kSlideTime = 300;

}  // namespace

std::shared_ptr<turboGameClass> turboGameClass::new_(Config& config, turboParams params) {
  return config.ui.open<turboGameClass>(std::move(params));
}

std::shared_ptr<turboGameClass> turboGameClass::getInstance(Config& config) {
  return config.ui.instance<turboGameClass>();
}

// params_ is declared before banners_, so it is already filled when the round count falls back on
// the size of newScore.
turboGameClass::turboGameClass(Config& config, turboParams params)
    : Screen(config, params.group),
      params_(std::move(params)),
      banners_(*this, params_.noOfRounds.value_or(params_.newScore.size())) {}

void turboGameClass::create() {
  if (ranking_) return;
  // The area slides with the board, and must still cover the screen then.
  newHitArea(group_, screenCentre(), {3 * screenWidth(), screenHeight()})
      .onTouch(bound([this](const TouchEvent& touch) {
        if (touch.ended()) fromRightToLeft();
        return false;
      }));
  // Both sleeves lie at the same point, so just one may be visible at a time; slideTo swaps them.
  showScoreboardBtn_ = addSleeve("sleeveout", bound([this] { fromLeftToRight(); }));
  hideScoreboardBtn_ = addSleeve("sleevein", bound([this] { fromRightToLeft(); }));
  hideScoreboardBtn_.setVisible(false);

  // The width makes the open board end at the screen's right edge. On a screen 1080 wide the
  // closed board ends at 1080 + 588.6 = 1668.6, and the slide by -588.6 brings that edge to 1080.
  const double left = showScoreboardBtn_.bounds().right();
  const Image board = textures()
                          .getTexture("turboScoreboard")
                          .newImageRect(group_, "score_sleeve",
                                        {.at = {left, showScoreboardBtn_.y() + kBoardDrop},
                                         .w = screenWidth() - kOpenX * screenCentre().x - left,
                                         .anchor = kAnchorLeft});
  group_.toFront();
  ranking_.emplace(*this, params_, board.bounds());
  ranking_->highlightScoresAndMovePlayers();
}

Button turboGameClass::addSleeve(const std::string& frame, Callback onRelease) {
  return newButton(config_, {.parent = group_,
                             .sheet = textures().getTexture("turboScoreboard"),
                             .defaultFrame = frame,
                             .overFrame = frame,
                             .at = {kSleeve.x * screenCentre().x, kSleeve.y * screenCentre().y},
                             .onRelease = std::move(onRelease)});
}

void turboGameClass::fromLeftToRight(bool animated) {
  slideTo(kOpenX * screenCentre().x, [this, animated] {
    if (animated && ranking_) ranking_->highlightScoresAndMovePlayers();
  });
}

void turboGameClass::fromRightToLeft(Callback callback) { slideTo(0, std::move(callback)); }

// What waits for a slide is not lost when a touch starts another one meanwhile.
void turboGameClass::slideTo(double x, Callback onArrived) {
  slide_.cancel();
  // The sleeves swap on arrival, by this slide's own target, so a reversed slide ends with the
  // button that fits where the board is.
  slide_ = animate(
      group_,
      {.time = kSlideTime, .x = x, .easing = Easing::outQuad, .onComplete = [this, open = x != 0] {
         hideScoreboardBtn_.setVisible(open);
         showScoreboardBtn_.setVisible(!open);
       }});
  // Timed apart from slide_: when a touch closes the board 100 ms into an animated opening, the
  // scores still start to update at 300 ms.
  if (onArrived) after(kSlideTime, std::move(onArrived));
}

void turboGameClass::setCountDownText(int seconds) {
  banners_.setCountDownText(seconds, [this](bool gameHasEnded) {
    fromRightToLeft();
    if (!gameHasEnded) return;
    if (const auto board = inter_scoreBoard::getInstance(config_)) board->showRewardAnim();
    if (const auto game = gameClass::getInstance(config_)) game->createBgAfterAllRoundsOver();
  });
}

}  // namespace quibbel
