/*
 * Shows the result of a round as a dark veil, an animated card, two captions and, if given, the
 * word. One table entry, chosen from the flags, supplies animations, texts and timing for the
 * whole run. The captions must exist before the animation starts, because playing may hide them
 * for a while. Timers show the word and finally remove everything.
 */
#include "ui/effects/word_guess_anim.h"

#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr double kVeilAlpha = 0.8;
constexpr double kCaptionDelay = 1000;
constexpr Point kTitleAt{10, -290};
constexpr Point kLineAt{10, -50};
constexpr double kTitleWidth = 700;
constexpr double kCardTextWidth = 880;
constexpr Color kTitleColor{0.988, 0.866, 0.101};
constexpr Color kLineColor{0.364, 0.309, 0.313};
constexpr Color kWordColor{1, 0, 0};

}  // namespace

// The entries below are filled by position, so the order of these fields must match them.
struct wordGuessAnim::Outcome {
  /// Without a first animation the captions are there from the start.
  std::string first;
  std::string action;
  std::string title;
  std::string line;
  /// Slows the skeleton, and stretches the two times below.
  double speed = 2;
  // Both times are multiplied by `speed`. With the defaults the word comes after 800 ms and the
  // overlay goes after 4600 ms; the time-up entry, at speed 3, makes that 1200 and 6900. The
  // word's time has to stay the shorter one.
  double wordDelay = 400;
  double lifetime = 2300;
};

// The entries are static, so the returned reference stays valid after the call. The method is
// static too, which lets the constructor ask for the speed before the object is built.
const wordGuessAnim::Outcome& wordGuessAnim::outcomeOf(const wordGuessParams& params) {
  static const Outcome kYouGuessed{"youguessedidle",
                                   "youguessedstart",
                                   "Congratulations!",
                                   "You guessed the word",
                                   2,
                                   700,
                                   2000};
  static const Outcome kDrawingGuessed{"drawingguessedidle", "drawingguessedstart",
                                       "Congratulations!", "Your drawing was guessed"};
  static const Outcome kTimeUp{"", "timeup", "Time’s up!", "The word was", 3};
  static const Outcome kNobodyGuessed{"timeupdraweridle", "timeupdrawer", "Time’s up!",
                                      "No one guessed the word"};
  static const Outcome kTooLate{"", "alreadyguessed", "Oops! Too Late!", "Someone already guessed"};

  // Earlier flags win: a drawer with `timeUp` also set still gets the "Your drawing was guessed"
  // entry.
  if (params.isGuessed) return kYouGuessed;
  if (params.isDrawer) return kDrawingGuessed;
  if (params.timeUp) return kTimeUp;
  return params.notGuessed ? kNobodyGuessed : kTooLate;
}

// `rec` is left off because `addVeil` lays a darker veil of its own.
wordGuessAnim::wordGuessAnim(Config& config, const wordGuessParams& params)
    : Effect(config, {.group = params.group, .at = params.at, .scale = params.scale},
             {.name = "wordguessed", .folder = "wordGuess", .speed = outcomeOf(params).speed}) {
  const Outcome& outcome = outcomeOf(params);
  addVeil();
  addCaptions(outcome);
  play(outcome);
  after(outcome.lifetime * outcome.speed, &wordGuessAnim::removeSelf);
  if (!params.word.empty()) {
    // The word is copied into the timer's callback, as `params` may be gone when it runs.
    after(outcome.wordDelay * outcome.speed, [this, word = params.word] { showWord(word); });
  }
}

// Each call adds another text and leaves an earlier one in place. The word is already in the
// display language, so it skips translation. On a screen 1080 high it stands at 600, or at about
// 568 on a tall iOS device.
void wordGuessAnim::showWord(const std::string& word) {
  newText(config_, group_,
          {.text = word,
           .at = {screenCentre().x, screenHeight() / (config_.isTallIOS() ? 1.9 : 1.8)},
           .fontSize = 90,
           .color = kWordColor,
           .maxWidth = kCardTextWidth,
           .dontTransalte = true});
}

void wordGuessAnim::addVeil() {
  const Shape veil = newVeil(config_, group_, kVeilAlpha);
  veil.toBack();
  // Touches on the veil also put the keyboard away. The handler holds the config and not the
  // effect.
  veil.onTouch([&config = config_](const TouchEvent&) {
    config.dismissKeyboard();
    return true;
  });
}

void wordGuessAnim::addCaptions(const Outcome& outcome) {
  const double titleFactor = isLanguage("de") ? 0.7 : isLanguage("ja") ? 0.9 : 1;
  // A group of its own, set at the skeleton's origin, lets `play` hide and show both captions at
  // once and makes their positions relative to the card.
  captions_ = newGroup(group_, origin());
  newText(config_, captions_,
          {.text = outcome.title,
           .at = kTitleAt,
           .fontSize = 100 * titleFactor,
           .color = kTitleColor,
           .maxWidth = kTitleWidth});
  newText(config_, captions_,
          {.text = outcome.line,
           .at = kLineAt,
           .fontSize = 60,
           .color = kLineColor,
           .maxWidth = kCardTextWidth});
}

// Without a first animation the captions stay visible and the bare card leads in. Otherwise they
// are hidden until the action has run for a second, a delay that `speed` does not stretch.
void wordGuessAnim::play(const Outcome& outcome) {
  if (outcome.first.empty()) {
    // The bare card takes the skeleton's long first step, which would skip the whole action.
    playAfter("card", {outcome.action});
    return;
  }
  captions_.setVisible(false);
  const auto start = [this, action = outcome.action] {
    // The empty handler keeps the action from taking over `start`, which would play it again.
    skeleton().playAnimation({.animation = action, .onComplete = [] {}});
    after(kCaptionDelay, [this] { captions_.setVisible(true); });
  };
  skeleton().playAnimation({.animation = outcome.first, .onComplete = bound(start)});
}

}  // namespace quibbel
