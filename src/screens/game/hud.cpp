/*
 * Draws the real-time turn's clock, Menu button and status lines, and updates them as the server's
 * time comes in. The constructor adds either the drawer's lines or the guessers', so some members
 * are filled for one role and stay empty for the other. Afterwards the owner drives it: showTime
 * moves the bar and the number, showNoDrawerTime the notice about an idle drawer, and
 * blinkTryToDraw starts a chain of advice that runs on by itself.
 */
#include "screens/game/hud.h"

#include <algorithm>

#include "engine/scene/shape.h"
#include "screens/game/wording.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel::game {
namespace {

constexpr double kMenuX = 120;
constexpr double kCountDownInset = 85;
constexpr double kStatusY = 52;
constexpr double kAdviceY = kHeaderHeight + 38;
/// Keeps a line clear of the hint and extend-time buttons.
constexpr double kButtonsMargin = 250;
constexpr Color kAdviceColor{0.45, 0.45, 0.5};
constexpr double kDrawerInfoY = 50;
constexpr double kNoticeY = 600;

constexpr const char* kAdvice[] = {
    "Please don't simply write the word.",
    "Writing the word isn't fun.",
    "Take your time and draw.",
    "It's okay if the drawings are simple.",
};

}  // namespace

// The turn length is kept at 1 or more because showTime divides by it.
Hud::Hud(Config& config, const RoundSetup& setup, const HudParams& params)
    : Screen(config, setup.upper), gameTime_(std::max(params.gameTime, 1)) {
  addClock(setup);
  newButton(config, {.parent = group_,
                     .sheet = setup.atlas,
                     .defaultFrame = "menuup",
                     .overFrame = "menudown",
                     .at = {kMenuX, setup.topbar.height / 2},
                     .txt = "Menu",
                     .txtFontSize = 46,
                     .onPress = clickSound(),
                     .onRelease = params.onMenu});
  if (setup.isDrawer) {
    addDrawerLines(setup);
  } else {
    addGuesserLines(setup, displayName(config, params.drawerName));
  }
}

// The bar and its base share one place at the left edge, just under the top bar. showTime later
// slides the bar to the right, which uncovers the base from the left as time passes.
void Hud::addClock(const RoundSetup& setup) {
  const FrameParams underBar{
      .at = {0, setup.topbar.height}, .w = screenWidth(), .anchor = kAnchorTopLeft};
  setup.atlas.newImageRect(group_, "loadingbarbase", underBar);
  timer_progressBar_ = setup.atlas.newImageRect(group_, "loadingbar", underBar);

  const Point at{screenWidth() - kCountDownInset, setup.topbar.height / 2 - 2};
  const Image dial = setup.atlas.newImageRect(group_, "countdownbase", {.at = at});
  countDown_ = newLabel(group_, {.text = std::to_string(gameTime_),
                                 .at = at,
                                 .fontSize = 52,
                                 .maxWidth = dial.width() * 0.75,
                                 .font = textures().getFontFileName()});
}

void Hud::addDrawerLines(const RoundSetup& setup) {
  const double centre = setup.topbar.width / 2;
  newText(config_, group_,
          {.text = "Your word to draw", .at = {centre, kStatusY}, .fontSize = 40, .color = kGrape});
  tryToDraw_ = newText(config_, group_,
                       {.at = {centre, kAdviceY},
                        .color = kAdviceColor,
                        .maxWidth = screenWidth() - 2 * kButtonsMargin});
  // Starts transparent and stays so until blinkTryToDraw fades it in.
  tryToDraw_.setAlpha(0);
}

void Hud::addGuesserLines(const RoundSetup& setup, const std::string& drawerName) {
  const double centre = setup.topbar.width / 2;
  // Goes into the lower layer, unlike the other lines, so it disappears when Round hides that
  // layer. The text is put together from a name and a translated part, and must not be translated
  // again as a whole.
  newText(config_, setup.lower,
          {.text = drawerName + translate(" is drawing"),
           .at = {centre, kDrawerInfoY},
           .fontSize = 46,
           .maxWidth = screenWidth() - 2 * kButtonsMargin,
           .dontTransalte = true});

  // Built once and hidden, so that a countdown needs no more than a new number in skipTimer_.
  noDrawerNotice_ = newGroup(group_, {centre, kNoticeY});
  noDrawerNotice_.setVisible(false);
  const auto addLine = [this](std::string text, double y, double fontSize, Color color) {
    return newText(config_, noDrawerNotice_,
                   {.text = std::move(text),
                    .at = {0, y},
                    .fontSize = fontSize,
                    .color = color,
                    .maxWidth = screenWidth() - 120,
                    .dontTransalte = true});
  };
  addLine(drawerName + "\n " + translate("is not drawing. Next round starts in"), 0, 54, kInk);
  if (hasAsianFlow(config_)) addLine(translate("Next round starts in...."), 115, 54, kInk);
  skipTimer_ = addLine("", 240, 130, kCoral);
}

void Hud::showTime(int secondsLeft) {
  // The share of the turn that has passed, as a part of the screen's width: with a turn of 60 and
  // 45 seconds left it is 0.25, a quarter of the way across. With 75 left the formula gives -0.25,
  // which is raised to 0 so that the bar does not leave the screen on the left.
  countDown_.setText(std::to_string(secondsLeft));
  // An extension can leave more time than a whole turn has.
  const double elapsed = std::max(0.0, 1 - 1.0 * secondsLeft / gameTime_);
  // Stops the slide of the previous call first, so that two of them never pull the bar to
  // different places.
  slide_.cancel();
  slide_ = animate(timer_progressBar_, {.time = 1000, .x = elapsed * screenWidth()});
}

void Hud::showNoDrawerTime(int seconds) {
  noDrawerNotice_.setVisible(seconds != 0);
  if (seconds == 0) return;
  skipTimer_.setText(std::to_string(seconds));
  // A pulse for the new number: it swells to 1.3 and then shrinks back to its normal size.
  animate(skipTimer_, {.time = 200, .scale = 1.3, .onComplete = [this] {
                         animate(skipTimer_, {.time = 400, .scale = 1});
                       }});
}

// Shows one line and calls itself for the next. A line fades in over 500 ms and starts to fade out
// at 3500 ms, so the next comes after 4000 ms and all four take about 16 seconds. After the last
// the text object is removed, so the chain is meant to run once, and for a drawer, whose Hud
// creates that text. `first` may not exceed the number of lines, as the end is tested by equality.
void Hud::blinkTryToDraw(std::size_t first) {
  if (first == std::size(kAdvice)) return tryToDraw_.remove();
  tryToDraw_.setText(translate(kAdvice[first]));
  animate(tryToDraw_, {.time = 500, .alpha = 1});
  animate(tryToDraw_, {.time = 500, .delay = 3500, .alpha = 0, .onComplete = [this, first] {
                         blinkTryToDraw(first + 1);
                       }});
}

}  // namespace quibbel::game
