/*
 * Loops a tip animation, writes the matching text over it and closes after a fixed time. The hint
 * tip is one wrapped text, while the time tip is two separate lines stacked by their measured
 * heights.
 */
#include "ui/effects/tips_anim.h"

#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr double kShowTime = 2000;
constexpr Color kTextColor{0.717, 0.411, 0.054};
constexpr Point kHintTextAt{20, 40};
constexpr Point kTimeTextAt{-640, -10};
constexpr Size kFirstLineBox{650, 160};
constexpr double kSecondLineWidth = 700;

}  // namespace

std::shared_ptr<tipsAnim> tipsAnim::getInstance(Config& config) {
  return config.ui.instance<tipsAnim>();
}

tipsAnim::tipsAnim(Config& config, const effectParams& params)
    : Effect(config, params, {"tips", "tipsAnim"}) {
  skeleton().playAnimation({.animation = params.hint ? "hinttip" : "timetip", .loop = true});
  if (params.hint) {
    addHintText();
  } else {
    addTimeText();
  }
  // The animation loops and never ends the tip, so this timer has to.
  after(kShowTime, &tipsAnim::removeAnim);
}

// `width` wraps the sentence at 650, and `maxHeight` shrinks the font if the wrapped lines grow
// higher than 160.
void tipsAnim::addHintText() {
  newText(config_, group_,
          {.text = "Use Hint to guess the word Easy and quick",
           .at = origin() + kHintTextAt,
           .fontSize = fontSize(),
           .color = kTextColor,
           .width = kFirstLineBox.width,
           .anchor = kAnchorLeft,
           .maxHeight = kFirstLineBox.height});
}

void tipsAnim::addTimeText() {
  const auto addLine = [this](const char* text, double width) {
    return newText(config_, group_,
                   {.text = text,
                    .at = origin() + kTimeTextAt,
                    .fontSize = fontSize(),
                    .color = kTextColor,
                    .anchor = kAnchorLeft,
                    .maxWidth = width});
  };
  const Text first = addLine("Time is running out!", kFirstLineBox.width);
  const Text second = addLine("Extend Time to get more time!", kSecondLineWidth);
  const double nudge = isLanguage("de") ? -10 : isLanguage("ja") ? 20 : 0;
  second.moveBy({0, (first.height() + second.height()) / 2 + nudge});
}

// German is reduced again in `newText`, so it ends at 60 * 0.8 * 0.9 = 43.2.
double tipsAnim::fontSize() const { return 60 * (isLanguage("de") ? 0.8 : 1); }

}  // namespace quibbel
