/*
 * Shows the word in the top bar, in one of three forms fixed at construction: the whole word for
 * the drawer, slots as text for a guesser, or a row of pictures for a guesser when the setup says
 * nonLatin. word_to_guess_ holds whichever was built, and flyIn hides and shows it; slotText_ is
 * filled for the text slots alone, and reveal writes there.
 */
#include "screens/game/word_line.h"

#include "engine/base/strings.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/text_image.h"

namespace quibbel::game {
namespace {

constexpr double kFontSize = 68;
/// What the Menu button and the countdown leave free at each end of the bar.
constexpr double kMargin = 230;
/// The drawer's word stands under the status line.
constexpr double kDrawerY = 132;
constexpr double kDrawerFontSize = 88;
constexpr double kFlyFontSize = 130;
constexpr double kFlyStartY = 600;

}  // namespace

WordLine::WordLine(Config& config, const RoundSetup& setup)
    : Screen(config, setup.upper),
      word_(setup.word),
      slots_(setup.word),
      place_{setup.topbar.width / 2, setup.isDrawer ? kDrawerY : setup.topbar.height / 2 - 6} {
  // Leaves slotText_ empty, so a later reveal() changes slots_ but not the pictures.
  if (setup.nonLatin && !setup.isDrawer) {
    addPictureLine(setup);
    return;
  }
  const Text line = newText(config, group_,
                            {.text = setup.isDrawer ? word_ : slots_.joined(),
                             .at = place_,
                             .fontSize = setup.isDrawer ? kDrawerFontSize : kFontSize,
                             .color = kBlack,
                             .maxWidth = setup.topbar.width - 2 * kMargin,
                             .dontTransalte = true});
  word_to_guess_ = line;
  if (!setup.isDrawer) slotText_ = line;
}

void WordLine::addPictureLine(const RoundSetup& setup) {
  textLineParams line{.parent = group_, .at = place_, .fontSize = kFontSize};
  // One picture for each character of the word, blanks included.
  for (int i = 0; i < textLength(word_); ++i) {
    line.texts.push_back({setup.atlas.newImageRect(group_, "emptyletters")});
  }
  word_to_guess_ = textImage::newText(config_, line).group();
}

void WordLine::reveal(int position, std::string text) {
  slots_.reveal(position, std::move(text));
  slotText_.setText(slots_.joined());
}

// The large word fades in over 500 ms, its label fades out from 1000 to 1800, and the word flies
// from 1500 to 2200. The line in the bar stays hidden until then, so the word is not seen twice.
void WordLine::flyIn() {
  word_to_guess_.setVisible(false);
  const Point start{place_.x, kFlyStartY};
  const Text label = newText(config_, group_,
                             {.text = translate("Your word to draw") + " : ",
                              .at = start - Point{0, kFlyFontSize},
                              .fontSize = 60,
                              .color = kGrape,
                              .maxWidth = screenWidth() - 2 * kMargin,
                              .dontTransalte = true});
  const Text word = newText(config_, group_,
                            {.text = word_,
                             .at = start,
                             .fontSize = kFlyFontSize,
                             .color = kBlack,
                             .maxWidth = screenWidth() - 2 * kMargin,
                             .dontTransalte = true});
  word.setAlpha(0.1);
  animate(word, {.time = 500, .alpha = 1});
  animate(label, {.time = 800, .delay = 1000, .alpha = 0});
  // Scaled by the ratio of the widths, not of the font sizes, since each text has its own
  // maxWidth: 200 in the bar against 400 here gives 0.5.
  animate(word, {.time = 700,
                 .delay = 1500,
                 .y = place_.y,
                 .scale = word_to_guess_.width() / word.width(),
                 .easing = Easing::inOutQuad,
                 .onComplete = [this, label, word] {
                   label.remove();
                   word.remove();
                   word_to_guess_.setVisible(true);
                 }});
}

}  // namespace quibbel::game
