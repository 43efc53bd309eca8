/*
 * Puts up one announcement at a time in a real-time game and gives the game's controls back
 * afterwards. Each announcement goes through build, which replaces the old banner and notes the
 * visible controls; a slide or fade then brings the new one in. The countdown fills in the figure
 * of a round start or game end, and at zero it sends the banner away and reports to the caller.
 * The kind that build sets steers the countdown and the removal, and callbacks still read it after
 * the banner has gone.
 */
#include "screens/results/turbo/turbo_banners.h"

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "engine/scene/stage.h"
#include "screens/game/game_class.h"
#include "screens/game/hints.h"
#include "screens/game/hud.h"
#include "screens/game/round.h"
#include "screens/game/time_extension.h"
#include "ui/factories.h"
#include "ui/wording.h"

namespace quibbel::results {
namespace {

constexpr double kHiddenY = -90;
// As multiples of the y of the screen's middle.
constexpr double kDefaultDrop = 0.425;
constexpr double kYourTurnY = 1.05;

constexpr double kQuickSlide = 250;
constexpr double kSlowSlide = 500;
constexpr double kFadeTime = 300;
constexpr double kReplaceDelay = 500;
/// The last seconds before a turn belong to the word choice, and are counted anew.
constexpr int kPickingSeconds = 4;

/// The real-time turn that is on screen, or null.
const game::Round* runningTurn(Config& config) {
  const auto game = gameClass::getInstance(config);
  return game && !game->turnBased() ? game->round() : nullptr;
}

}  // namespace

TurboBanners::TurboBanners(Screen& overlay, int noOfRounds)
    : Component(overlay.config(), overlay), noOfRounds_(noOfRounds) {}

// The old slide is stopped before its banner goes, and the controls are noted here at the end,
// before the caller hides them.
void TurboBanners::build(Kind kind, std::string_view frame, const std::string& headline,
                         const std::string& word) {
  const auto game = gameClass::getInstance(config_);
  slide_.cancel();
  banner_.remove();
  kind_ = kind;
  banner_ = newGroup(game && game->adBarGroup() ? game->adBarGroup() : stage().root(),
                     {screenCentre().x, kHiddenY});
  if (kind != Kind::yourTurn) banner_.toBack();
  textures().getTexture("turboScoreboard").newImageRect(banner_, frame, {.w = screenWidth()});
  const double room = screenWidth() * 0.92;
  headline_ = newText(config_, banner_, {.at = {0, -56}, .fontSize = 65, .maxWidth = room});
  headline_.setText(headline);
  figure_ = newText(config_, banner_, {.at = {0, 40}, .fontSize = 100, .maxWidth = room});
  figure_.setText(inCapitals(word));
  getInitialHintAndExtendValues();
}

// The extend-time button sets the resting place: with its centre at y 300 and a height of 100, the
// drop is 320 and the banner ends at 230. Without a turn the rectangle is empty, and a screen
// middle at y 1000 gives a drop of 425 and an end at 335.
void TurboBanners::slideDown(double time) {
  const game::Round* turn = runningTurn(config_);
  const Rect button = turn ? turn->extension()->button().bounds() : Rect();
  const double drop =
      button.empty() ? kDefaultDrop * screenCentre().y : button.centre().y + 0.2 * button.height;
  slide_ =
      animate(banner_,
              {.time = time, .y = kHiddenY + drop, .easing = Easing::outQuad, .onComplete = [this] {
                 // Outcome and game-end banners hide the controls only here, once they have
                 // arrived.
                 hideOrShowHintAndExtend(true);
               }});
}

void TurboBanners::slideUp(double time, Callback onGone) {
  slide_.cancel();
  slide_ = animate(banner_,
                   {.time = time, .y = kHiddenY, .onComplete = [this, onGone = std::move(onGone)] {
                      // Removed before onGone runs, so that a banner which onGone puts up is not
                      // taken away with it.
                      banner_.remove();
                      onGone();
                    }});
}

void TurboBanners::nextRoundStartsInTransition() {
  // Counted first, because the headline reads it: with 4 rounds the third call announces 3/ 4 and
  // the fourth the final round.
  ++turnCount;
  hasAnnouncedRound_ = true;
  build(Kind::roundStart, "selectiingword", roundHeadline(), "");
  hideOrShowHintAndExtend(true);
  slideDown(kQuickSlide);
}

std::string TurboBanners::roundHeadline() const {
  if (turnCount == noOfRounds_) return translate("Final Round starts in ");
  return fmt::format("{} ( {}/ {} ) {}", translate("Round"), turnCount, noOfRounds_,
                     translate("starts in "));
}

void TurboBanners::gameEndsInTransition() {
  build(Kind::gameEnd, "selectiingword", translate("Game ends in :"), "");
  slideDown(kQuickSlide);
}

void TurboBanners::yourTurnToDrawTransition(const std::string& word) {
  build(Kind::yourTurn, "yourturn", "", word);
  banner_.setY(kYourTurnY * screenCentre().y);
  banner_.setVisible(false);
  banner_.setAlpha(0);
  slide_ = animate(banner_, {.time = kFadeTime, .alpha = 1, .onComplete = [this] {
                               hideOrShowHintAndExtend(true);
                             }});
}

void TurboBanners::isGuessedTransition(const std::string& guesserName, const std::string& word,
                                       std::string_view colour) {
  playSound(AudioManager::INGAME_GUESSED_POPUP);
  // Copies the texts and settles the colour now, since show may run half a second later, when the
  // string_view could point at nothing.
  const auto show = [this, guesserName, word, missed = colour == "red"] {
    build(Kind::outcome, missed ? "wordnotguessed." : "guessedword",
          missed ? translate("You missed the word") : guesserName + translate(" guessed the word"),
          word);
    slideDown(kSlowSlide);
  };
  if (!banner_) return show();
  after(kReplaceDelay, show);
}

void TurboBanners::wordNotGuessedTransition(const std::string& word) {
  playSound(AudioManager::INGAME_NOTGUESSED_POPUP);
  build(Kind::outcome, "wordnotguessed.", translate("Word not Guessed"), word);
  slideDown(kSlowSlide);
}

void TurboBanners::takeTransitionsToTop(takeToTopParams params) {
  // A round-start or own-turn banner stays where it is, and the callback runs at once.
  if (!banner_ || (kind_ != Kind::outcome && kind_ != Kind::gameEnd)) {
    return callIfSet(params.callback);
  }
  slideUp(kSlowSlide, [this, params = std::move(params)] {
    // An outcome leaves the controls hidden; the game's end shows them again unless the caller
    // passes drawer.
    if (kind_ == Kind::gameEnd && !params.drawer) hideOrShowHintAndExtend(false);
    callIfSet(params.callback);
  });
}

void TurboBanners::setCountDownText(int seconds, std::function<void(bool)> onGone) {
  const bool isRoundStart = kind_ == Kind::roundStart;
  int shown = std::max(seconds, 0);
  // Leaves out the picking time: 10 shows 6 and 5 shows 1, then 4 starts anew at 3, and 1 shows 0.
  if (isRoundStart && shown > 0) shown -= shown > kPickingSeconds ? kPickingSeconds : 1;
  if (isRoundStart || kind_ == Kind::gameEnd) figure_.setText(std::to_string(shown));
  if (isRoundStart && seconds == kPickingSeconds) {
    headline_.setText(pickerName() + translate(" is picking the word"));
  }
  // Ticks stay silent until a first round has been announced. At zero or below the banner leaves;
  // when none is up, onGone is not called.
  if (seconds > 0) {
    if (hasAnnouncedRound_) playSound(AudioManager::ALL_TIMER);
  } else if (banner_) {
    slideUp(kQuickSlide, [this, onGone = std::move(onGone)] {
      hideOrShowHintAndExtend(false);
      onGone(kind_ == Kind::gameEnd);
    });
  }
}

std::string TurboBanners::pickerName() const {
  if (!DN.empty() && DN != "Guest") return DN;
  return turboDrawerUid.empty() ? "Guest" : profile().getUserNameToView(turboDrawerUid);
}

void TurboBanners::fadeOutYouWordToDraw(int seconds) {
  if (seconds != 0 || !banner_) return;
  animate(banner_, {.time = kFadeTime, .alpha = 0, .onComplete = [this] {
                      banner_.remove();
                      hideOrShowHintAndExtend(false);
                    }});
}

// Has to run before the controls are hidden: one that the game itself keeps out of sight is then
// not on the list, and is not shown later by mistake.
void TurboBanners::getInitialHintAndExtendValues() {
  const game::Round* turn = runningTurn(config_);
  if (!turn) return;
  // Those that an earlier banner has hidden still count as visible, or they would never come back.
  if (!controlsHidden_) controls_.clear();
  // While the controls are hidden, those already listed fail the visibility test, so none is added
  // twice.
  for (const Group& control :
       {turn->hints().button().group(), turn->extension()->button().group()}) {
    if (control.isVisible()) controls_.push_back(control);
  }
}

void TurboBanners::hideOrShowHintAndExtend(bool hide) {
  controlsHidden_ = hide;
  for (const DisplayObject& control : controls_) control.setVisible(!hide);
  if (const game::Round* turn = runningTurn(config_)) turn->hud()->countDown().setVisible(!hide);
}

// The banner hangs in the ad bar's group or under the stage root, not in the overlay's group, so
// it has to be removed separately.
void TurboBanners::onClose() { banner_.remove(); }

}  // namespace quibbel::results
