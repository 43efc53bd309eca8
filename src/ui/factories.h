// The texts, buttons and veils that every screen is made of.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/shape.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/palette.h"
#include "ui/texture_manager.h"

namespace quibbel {

class Config;

struct TextParams {
  /// In English.
  std::string text;
  Point at;
  /// Japanese is set at 0.7 of this, and German at 0.9.
  double fontSize = 40;
  Color color = kWhite;
  /// The wrap box. With 0 the text is as wide, or as high, as it needs.
  double width = 0;
  double height = 0;
  Align align = Align::centre;
  Point anchor = kAnchorCentre;
  /// Where given, the font shrinks as far as needed to keep the text, now and later, inside this.
  double maxWidth = 0;
  double maxHeight = 0;
  /// The colour of a rim around the letters.
  std::optional<Color> outline;
  /// The display language's font unless given; the system's when empty.
  std::optional<std::string> font;
  /// For what players wrote: names, messages, guesses.
  bool dontTransalte = false;
};

/// A text in the display language. What `setText` gives it later is shown as it is.
Text newText(Config& config, const Group& parent, const TextParams& params);
/// A white, centred text, wrapped to `width` when that is given.
Text createText(Config& config, const Group& parent, std::string text, Point at, double fontSize,
                double width = 0);

struct ButtonParams {
  Group parent;
  Texture sheet;
  std::string defaultFrame;
  std::string overFrame;
  Point at;
  /// The resting frame's own size unless given.
  std::optional<Size> size;

  /// The first label, in English. It sinks with the button, and shrinks to fit it.
  std::string txt;
  double txtFontSize = 56;
  Color txtColor = kWhite;
  double txtX = 0;
  double txtY = 0;
  /// The wrap box; without it the label stays on one line.
  double txtWidth = 0;
  double txtHeight = 0;
  Align txtAlign = Align::centre;

  /// The second label, placed from the first.
  std::string txt2;
  double txt2FontSize = 40;
  Color txt2Color = kWhite;
  double txt2X = 0;
  double txt2Y = 0;
  double txt2Width = 0;
  double txt2Height = 0;
  Align txt2Align = Align::centre;

  /// A centred caption that `setLabel` changes.
  std::string label;

  Callback onPress;
  Callback onRelease;
  /// Gets every phase, in place of the two above.
  std::function<void(const TouchEvent&)> onEvent;
};

/// A button with handles on its labels. Keep it as a plain `Button` when they are not needed.
class TextButton : public Button {
 public:
  TextButton() = default;

  /// Shows `text` untranslated.
  void setLabel(std::string text) const { label_.setText(std::move(text)); }
  std::string getLabel() const { return label_.text(); }

  Text txt;
  Text txt2;

 private:
  friend TextButton newButton(Config& config, const ButtonParams& params);
  explicit TextButton(const Button& button) : Button(button) {}

  Text label_;
};

/// The button is named after its resting frame. Without a sheet and both frames there is none.
TextButton newButton(Config& config, const ButtonParams& params);

/// A grey copy of the button that `params` describe, which swallows touches. Laid over the real one
/// it disables it, and hiding it enables that again. It needs no `overFrame`, and is named
/// "grey " and the frame.
Group newGreyCover(Config& config, ButtonParams params);

/// The opacity of a veil that is only there to block touches.
inline constexpr double kClearVeil = 0.01;

/// A black sheet, centred on the screen and `scale` times its size, that swallows touches and taps.
Shape newVeil(Config& config, const Group& parent, double alpha = 0.6, double scale = 1);

/// A mask from a picture among the assets, stretched to `size`.
Mask fittedMask(Config& config, std::string_view path, Size size);

}  // namespace quibbel
