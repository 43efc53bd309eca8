/*
 * Makes texts, buttons, covers, veils and masks from parameter structs. Text goes through
 * `newText`, which translates it, scales the font for the language and picks the font file. Button
 * labels reach it through `addLabel`, which first limits them to the button's face. The grey cover
 * is in turn a disabled button made by `newButton`.
 */
#include "ui/factories.h"

#include <algorithm>
#include <cmath>

#include "core/config.h"
#include "core/translations.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"

namespace quibbel {
namespace {

constexpr double kOutlineShare = 0.08;
// As shares of a button's height.
constexpr double kSinkShare = 0.05;
constexpr double kLabelMarginShare = 0.16;

// Applied to every size passed to `newText`, so a caller's own language factor multiplies with it.
double sizeFactor(std::string_view language) {
  if (language == "ja") return 0.7;
  if (language == "de") return 0.9;
  return 1;
}

/// Adds a label that stays on the button's face wherever its centre lies.
Text addLabel(Config& config, const Button& button, TextParams label) {
  // The room is what remains around the label's centre. On a 300 by 100 frame the margin is 16,
  // and a label 20 off centre gets 300 - 2 * 36 = 228 in width and 84 in height.
  const Size frame = button.frameSize();
  const double margin = std::min(frame.width, frame.height) * kLabelMarginShare;
  const double room = frame.width - 2 * (margin + std::abs(label.at.x));
  // A label that was put beside or under the button on purpose is not squeezed into it.
  if (room > margin && std::abs(label.at.y) < frame.height / 2) {
    // A width of 0 stays 0 here, so a label without a wrap box remains on one line.
    label.width = std::min(label.width, room);
    label.maxWidth = room;
    label.maxHeight = frame.height - margin;
  }
  return newText(config, button.face(), label);
}

}  // namespace

Text newText(Config& config, const Group& parent, const TextParams& params) {
  const double fontSize = params.fontSize * sizeFactor(config.globals.newLang);
  // Only this first text is looked up; `dontTransalte` passes it through unchanged.
  Text text = newLabel(
      parent,
      {.text = params.dontTransalte ? params.text : config.class_.TRANSLATIONS->find(params.text),
       .at = params.at,
       .fontSize = fontSize,
       .color = params.color,
       .width = params.width,
       .height = params.height,
       .align = params.align,
       .anchor = params.anchor,
       .maxWidth = params.maxWidth,
       .maxHeight = params.maxHeight,
       .font = params.font.value_or(config.libs.TEXTURE_MANAGER->getFontFileName())});
  // The rim follows the language-adjusted size: 40 in Japanese becomes 28, with a rim of 2.24.
  if (params.outline) text.setOutline(*params.outline, fontSize * kOutlineShare);
  return text;
}

Text createText(Config& config, const Group& parent, std::string text, Point at, double fontSize,
                double width) {
  return newText(config, parent,
                 {.text = std::move(text), .at = at, .fontSize = fontSize, .width = width});
}

TextButton newButton(Config& config, const ButtonParams& params) {
  // The caller gets an empty `TextButton` here, before any frame is looked up.
  if (!params.sheet || params.defaultFrame.empty() || params.overFrame.empty()) return {};

  const SheetFrame resting = params.sheet.frame(params.defaultFrame);
  // Taken from the requested height if there is one, else from the frame's: a button 200 high
  // sinks by 10, and its labels are placed 10 higher.
  const double sink = params.size.value_or(resting.size()).height * kSinkShare;
  TextButton button(
      newPlainButton(params.parent, {.defaultFrame = resting,
                                     .overFrame = params.sheet.frame(params.overFrame),
                                     .at = params.at,
                                     .size = params.size,
                                     .sink = sink,
                                     .onPress = params.onPress,
                                     .onRelease = params.onRelease,
                                     .onEvent = params.onEvent}));
  button.setName(params.defaultFrame);
  // Made even when the caption is empty, so that `setLabel` has a text to change later.
  button.label_ = addLabel(config, button,
                           {.text = params.label,
                            .at = {0, -sink},
                            .fontSize = params.txtFontSize,
                            .color = params.txtColor});
  // The labels form a chain: without `txt` the button returns here, and `txt2` is ignored even if
  // set.
  if (params.txt.empty()) return button;

  const Point first{params.txtX, params.txtY - sink};
  button.txt = addLabel(config, button,
                        {.text = params.txt,
                         .at = first,
                         .fontSize = params.txtFontSize,
                         .color = params.txtColor,
                         .width = params.txtWidth,
                         .height = params.txtHeight,
                         .align = params.txtAlign});
  if (params.txt2.empty()) return button;

  // `first` already includes the sink, so it must not be subtracted again.
  button.txt2 = addLabel(config, button,
                         {.text = params.txt2,
                          .at = first + Point{params.txt2X, params.txt2Y},
                          .fontSize = params.txt2FontSize,
                          .color = params.txt2Color,
                          .width = params.txt2Width,
                          .height = params.txt2Height,
                          .align = params.txt2Align});
  return button;
}

Group newGreyCover(Config& config, ButtonParams params) {
  // The position moves to the cover and is reset in `params`. The copy then sits at the cover's
  // origin; otherwise a button at {100, 50} would be shifted twice.
  Group cover = newGroup(params.parent, std::exchange(params.at, {}));
  cover.setName("grey " + params.defaultFrame);
  cover.setGreyscale();
  cover.swallowTouches();

  params.parent = cover;
  // `newButton` refuses an empty over frame, so the resting one stands in for it.
  params.overFrame = params.defaultFrame;
  const Button copy = newButton(config, params);
  copy.setEnabled(false);
  // `newButton` gave the copy the real button's name; clearing it leaves only the cover named.
  copy.setName({});
  return cover;
}

Shape newVeil(Config& config, const Group& parent, double alpha, double scale) {
  const Stage& stage = config.engine.stage();
  // Placed by its centre, so a larger `scale` reaches past all four edges equally.
  Shape veil =
      newRect(parent, {.at = stage.centre(), .size = stage.size() * scale, .fill = kBlack});
  veil.setName("veil");
  veil.setAlpha(alpha);
  veil.swallowTouches();
  return veil;
}

Mask fittedMask(Config& config, std::string_view path, Size size) {
  Mask mask{.bitmap = config.engine.assets().bitmap(path)};
  // If there is no bitmap, the mask goes back without one and its scale is left untouched. A 200
  // by 100 picture fitted to 100 by 100 gets a scale of {0.5, 1}, so proportions are not kept.
  if (mask.bitmap) {
    mask.scale = {size.width / mask.bitmap->width(), size.height / mask.bitmap->height()};
  }
  return mask;
}

}  // namespace quibbel
