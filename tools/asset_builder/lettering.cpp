/*
 * Shapes text with Pango and draws words, emoji and icons around the current origin. Words and
 * icons become a cairo path that fillLettering paints with its edge, outline and fill; emoji are
 * colour bitmaps and go through a small picture instead. Cairo's path is not part of its saved
 * state, which lets the code build a path under a scale, restore, and then stroke in unscaled
 * units.
 */
#include "tools/asset_builder/lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "tools/asset_builder/picture.h"
#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {
namespace {

constexpr auto kIconNames =
    "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css";

/// Text is always shaped at this size and then scaled, so that each font is loaded only once. It is
/// the size of the emoji font's bitmaps.
constexpr double kEm = 109;
constexpr double kCapitalHeight = 0.72 * kEm;
constexpr double kLineHeight = 1.2 * kEm;

/// One line of shaped text.
class TextRun {
 public:
  TextRun(const std::string& text, const char* fontName) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit the outlines to the pixels of the shaping size, which is wrong once they
    // are scaled.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    layout_.reset(pango_layout_new(context));
    // The layout holds its own reference to the context.
    g_object_unref(context);

    PangoFontDescription* font = pango_font_description_from_string(fontName);
    pango_font_description_set_absolute_size(font, kEm * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout_.get(), text.c_str(), -1);
    // A missing glyph stops the build here; otherwise Pango would draw a box in its place.
    if (pango_layout_get_unknown_glyphs_count(layout_.get()) > 0) {
      throw std::runtime_error("no font has \"" + text + '"');
    }
  }

  // Only the first line is ever used, so text with several lines must be split before it gets
  // here.
  PangoLayoutLine* line() const { return pango_layout_get_line_readonly(layout_.get(), 0); }

  /// The marks that the text makes, measured from the start of its baseline.
  PangoRectangle ink() const {
    PangoRectangle rectangle;
    pango_layout_line_get_pixel_extents(line(), &rectangle, nullptr);
    return rectangle;
  }

  void moveToCentre(cairo_t* cr) const {
    const auto marks = ink();
    // Centring goes by the visible marks, not the advance width, so uneven space around a glyph
    // does not push it aside.
    cairo_move_to(cr, -marks.x - marks.width / 2.0, -marks.y - marks.height / 2.0);
  }

 private:
  std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout_{nullptr, g_object_unref};
};

std::string translationOf(const std::string& word, std::size_t language) {
  const auto translations = split(word, "|");
  // A word without "|" serves every language. Otherwise there must be one part for each language,
  // in the order of kLanguages.
  if (translations.size() == 1) return word;
  if (translations.size() != kLanguages.size()) {
    throw std::runtime_error("\"" + word + "\" should read \"en|de|ja|zh\"");
  }
  return translations[language];
}

/// Paints the current path as lettering: a drop edge, an outline behind the fill, and the fill.
void fillLettering(cairo_t* cr, const Layer& layer, double size, double weight) {
  const Colour colour = Colour::parse(layer.argument(1, "white"));
  const double outline = layer.has("line") ? parseLength(layer.option("lw", "13%"), size) : 0;
  const double drop = parseLength(layer.option("drop", "0"), size);
  // Each pass replays this copy, since filling consumes the path. The passes run from back to
  // front.
  cairo_path_t* path = cairo_copy_path(cr);
  const auto paint = [&](const Colour& paintColour, double grown, double lowered) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, 0, lowered);
    cairo_append_path(cr, path);
    setColour(cr, paintColour);
    // A stroke lies half inside the path, so the width is doubled: an outline of 13 needs a line
    // of 26.
    cairo_set_line_width(cr, 2 * grown);
    // A translucent stroke and fill would overlap and show as a darker rim, so such colours are
    // filled only and gain no thickness.
    if (paintColour.alpha == 1) cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  };
  const Colour edge = Colour::parse(layer.option("line", "night@25"));
  if (drop > 0) paint(edge, outline + weight, drop);
  if (outline > 0) paint(edge, outline + weight, 0);
  paint(colour, weight, 0);
  cairo_path_destroy(path);
}

}  // namespace

void drawWord(cairo_t* cr, const Layer& layer, Extent extent, std::size_t language) {
  // Chinese and Japanese draw some shared characters differently, so the fallback face depends on
  // the language.
  const char* font = kLanguages[language] == "ja" ? "Quicksand, Noto Sans CJK JP, Bold"
                                                  : "Quicksand, Noto Sans CJK SC, Bold";
  std::vector<TextRun> lines;
  // Starting at 1 avoids a division by zero for text without marks.
  double widest = 1;
  for (const auto& text : split(translationOf(layer.argument(0), language), "\\n")) {
    widest = std::max<double>(widest, lines.emplace_back(text, font).ink().width);
  }
  const double size = parseLength(layer.option("font", "40%"), extent.height);
  const double room = parseLength(layer.option("fit", "84%"), extent.width);
  const double scale = std::min(size / kEm, room / widest);
  const bool leftAligned = layer.option("align") == "left";

  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  // Centres the block from the top of the first line's capitals to the last baseline. One line has
  // its baseline at 39.24, and two have theirs at -26.16 and 104.64. Descenders are ignored, so
  // words with and without them line up.
  double baseline = (kCapitalHeight - kLineHeight * static_cast<double>(lines.size() - 1)) / 2;
  for (const auto& line : lines) {
    const auto ink = line.ink();
    cairo_move_to(cr, -ink.x - (leftAligned ? 0 : ink.width / 2.0), baseline);
    pango_cairo_layout_line_path(cr, line.line());
    baseline += kLineHeight;
  }
  cairo_restore(cr);
  // Quicksand's boldest cut is lighter than the Chinese and Japanese faces beside it.
  const bool latin = kLanguages[language] == "en" || kLanguages[language] == "de";
  fillLettering(cr, layer, scale * kEm, latin ? scale * kEm * 0.012 : 0);
}

void drawEmoji(cairo_t* cr, const Layer& layer, Extent extent) {
  constexpr int kCell = 144;
  constexpr double kGlyph = 128;
  const TextRun run(layer.argument(0), "Noto Color Emoji");
  // The glyph is drawn unscaled into a bitmap with some room to spare, and the bitmap is then
  // scaled so that 128 of its pixels fill the shorter side.
  const Picture bitmap(kCell, kCell);
  cairo_translate(bitmap.context(), kCell / 2.0, kCell / 2.0);
  run.moveToCentre(bitmap.context());
  pango_cairo_show_layout_line(bitmap.context(), run.line());

  const double scale = extent.shortSide() / kGlyph;
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, bitmap.surface(), -kCell / 2.0, -kCell / 2.0);
  cairo_pattern_set_filter(cairo_get_source(cr), scale > 1 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
  cairo_paint(cr);
}

IconFont::IconFont() {
  // Each rule of the style sheet reads: .mdi-name:before { content: "\F002"; }
  for (const auto& rule : split(readFile(kIconNames), "\n.mdi-")) {
    // Pieces without a code, such as other style rules, are skipped. For the rule above, the name
    // ends at the colon and the number is read as hexadecimal up to the closing quote.
    const auto code = rule.find("\"\\");
    if (code == std::string::npos) continue;
    codePoints_[rule.substr(0, rule.find(':'))] = std::stoul(rule.substr(code + 2), nullptr, 16);
  }
}

void IconFont::addOutline(cairo_t* cr, const std::string& name, double size) const {
  const auto found = codePoints_.find(name);
  if (found == codePoints_.end()) throw std::runtime_error("there is no icon \"" + name + '"');
  // Zeroed because the conversion writes no terminator.
  char character[8] = {};
  g_unichar_to_utf8(found->second, character);
  const TextRun run(character, "Material Design Icons");
  cairo_save(cr);
  cairo_scale(cr, size / kEm, size / kEm);
  run.moveToCentre(cr);
  pango_cairo_layout_line_path(cr, run.line());
  cairo_restore(cr);
}

void IconFont::drawIcon(cairo_t* cr, const Layer& layer, Extent extent) const {
  const double size = extent.shortSide();
  addOutline(cr, layer.argument(0), size);
  // The icon's name and colour sit in the same arguments as a word's text and colour, so the same
  // painting applies.
  fillLettering(cr, layer, size, parseLength(layer.option("bold", "1%"), size));
}

void IconFont::drawDoodles(cairo_t* cr, const Layer& layer, Extent extent) const {
  if (layer.arguments.size() < 2) throw std::runtime_error("doodles needs a colour and icons");
  const double step = layer.number("step", 216);
  setColour(cr, Colour::parse(layer.argument(0)));
  std::size_t count = 0;
  // Rows are 0.85 of a step apart, or 183.6 for a step of 216, and odd rows start half a step in.
  // Both loops run past the far edges so that no bare strip is left there.
  for (int row = 0; row * step * 0.85 < extent.height + step / 2; ++row) {
    for (double x = row % 2 * step / 2; x < extent.width + step / 2; x += step) {
      // Sines of the count give an irregular look that is the same in every build.
      const auto wobble = [&](double pace) { return std::sin(pace * static_cast<double>(count)); };
      cairo_save(cr);
      cairo_translate(cr, x - extent.width / 2 + wobble(5.3) * step / 12,
                      (row + 0.3) * step * 0.85 - extent.height / 2 + wobble(2.9) * step / 12);
      cairo_rotate(cr, wobble(7.7) * 0.5);
      // The first argument is the colour, so two icons alternate between indices 1 and 2. The
      // count rises only here, after the wobbles have used it.
      addOutline(cr, layer.arguments[1 + count++ % (layer.arguments.size() - 1)], step * 0.46);
      cairo_restore(cr);
      cairo_fill(cr);
    }
  }
}

}  // namespace quibbel::assets
