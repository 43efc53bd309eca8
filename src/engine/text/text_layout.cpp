/*
 * Shapes text with Pango at one fixed size and converts the results to the caller's font size
 * through `toUnits`. `layOut` cleans the text, lets Pango break it and records each line along
 * with the total size and ink; the other public methods read that record, so `layOut` has to run
 * before them. Lines are spaced by `lineHeight` and `baseline` and not by Pango's own vertical
 * metrics. Offsets count the bytes of the cleaned text.
 */
#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

#include "engine/base/strings.h"
#include "engine/paint/surface.h"

namespace quibbel {
namespace {

// Every text is shaped at one size and then scaled, so that all sizes share one set of fonts and a
// text breaks in the same places in any window.
constexpr int kShapingSize = 100 * PANGO_SCALE;
// In font sizes. The baseline lies so far below the middle of a line that capitals, digits and
// ideographs all look centred on it.
constexpr double kLineHeight = 1.25;
constexpr double kBaselineDrop = 0.365;
// A peer's endless text must not stall the game.
constexpr int kMostCharacters = 5000;
// Keeps widths within an int when they are converted to Pango units.
constexpr double kWidestBox = 1e9;

constexpr std::string_view kJapaneseFont = "japFontStyle.TTF";

template <class Object>
using GlibPointer = std::unique_ptr<Object, decltype(&g_object_unref)>;

void chooseFonts(PangoContext* context, std::string_view font) {
  const bool japanese = font.ends_with(kJapaneseFont);
  PangoFontDescription* description = pango_font_description_new();
  // Pango finds the emoji font by itself. Named here, that font would take over the digits too.
  pango_font_description_set_family_static(
      description, japanese ? "Quicksand,Noto Sans CJK JP" : "Quicksand,Noto Sans CJK SC");
  pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(description, kShapingSize);
  pango_context_set_font_description(context, description);
  pango_font_description_free(description);
  // Chinese and Japanese share code points for characters that they draw differently, so the
  // language has to match the fallback font.
  pango_context_set_language(context, pango_language_from_string(japanese ? "ja" : "zh-cn"));
}

void turnOffHinting(PangoContext* context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, false);
}

GlibPointer<PangoLayout> newLayout(std::string_view font, Align align) {
  const GlibPointer<PangoContext> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
  chooseFonts(context.get(), font);
  turnOffHinting(context.get());
  GlibPointer<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  // The base direction does not follow the text, so left and right keep their meaning in
  // right-to-left text.
  pango_layout_set_auto_dir(layout.get(), false);
  if (align == Align::centre) pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  if (align == Align::right) pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
  // A name or a word that has to be broken must not gain a hyphen.
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);
  return layout;
}

void traceRun(cairo_t* cairo, const PangoGlyphItem& run) {
  pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
}

bool isEmojiFont(PangoFont* font) {
  if (!font) return false;
  PangoFontDescription* description = pango_font_describe(font);
  const char* family = pango_font_description_get_family(description);
  const bool emoji = family && std::string_view(family).ends_with("Emoji");
  pango_font_description_free(description);
  return emoji;
}

// Cairo puts glyphs on whole pixels, which spaces small letters unevenly, so their outlines are
// filled instead. Emoji are pictures and have none.
void fillRun(cairo_t* cairo, const PangoGlyphItem& run) {
  if (isEmojiFont(run.item->analysis.font)) {
    pango_cairo_show_glyph_string(cairo, run.item->analysis.font, run.glyphs);
  } else {
    traceRun(cairo, run);
  }
  cairo_fill(cairo);
}

std::string printable(std::string_view text) {
  std::string valid = validUtf8(text);
  if (valid.size() > kMostCharacters) valid = sub(valid, 1, kMostCharacters);
  // Pango is given the text as a C string and would stop at a zero byte. A space is one byte too,
  // so offsets stay the same.
  std::ranges::replace(valid, '\0', ' ');
  return valid;
}

}  // namespace

// The line pointers are borrowed from `layout` and hold only until its text or width changes;
// `layOut` then fills the list anew. `left` is in Pango units.
struct TextLayout::Shaped {
  struct Line {
    PangoLayoutLine* glyphs;
    int left;
  };

  GlibPointer<PangoLayout> layout;
  std::string text;
  std::vector<Line> lines;
};

TextLayout::TextLayout(std::string_view font, Align align)
    : shaped_(std::make_unique<Shaped>(Shaped{newLayout(font, align)})) {}

// Defined here because deleting `Shaped` needs its full type.
TextLayout::~TextLayout() = default;

void TextLayout::layOut(std::string_view text, double fontSize, double width) {
  fontSize_ = fontSize;
  PangoLayout* layout = shaped_->layout.get();
  shaped_->text = printable(text);
  pango_layout_set_text(layout, shaped_->text.c_str(), -1);
  // At font size 40 a width of 400 is ten font sizes, or 1,024,000 Pango units at the shaping
  // size. -1 turns wrapping off.
  pango_layout_set_width(
      layout, width > 0 ? static_cast<int>(std::min(width / toUnits(1), kWidestBox)) : -1);

  shaped_->lines.clear();
  size_ = {};
  ink_ = {};
  PangoLayoutIter* iterator = pango_layout_get_iter(layout);
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iterator);
    PangoRectangle room;
    PangoRectangle marks;
    pango_layout_iter_get_line_extents(iterator, nullptr, &room);
    pango_layout_line_get_extents(line, &marks, nullptr);
    size_.width = std::max(size_.width, toUnits(room.width));
    // The marks are relative to the line's left end and baseline. The line is not yet in the list,
    // whose size is thus its index.
    ink_ = ink_.united({toUnits(room.x) + toUnits(marks.x),
                        baseline(shaped_->lines.size()) + toUnits(marks.y), toUnits(marks.width),
                        toUnits(marks.height)});
    shaped_->lines.push_back({line, room.x});
  } while (pango_layout_iter_next_line(iterator));
  pango_layout_iter_free(iterator);
  // An empty text still has one line, so it is a line high and `lines` is not empty, which
  // `offsetAt` needs.
  size_.height = static_cast<double>(shaped_->lines.size()) * lineHeight();
}

Rect TextLayout::caretAt(std::size_t offset) const {
  int line = 0;
  int x = 0;
  pango_layout_index_to_line_x(shaped_->layout.get(), clamped(offset), false, &line, &x);
  line = std::max(line, 0);
  return {toUnits(shaped_->lines.at(line).left + x), line * lineHeight(), 0, lineHeight()};
}

std::size_t TextLayout::offsetAt(Point point) const {
  // Limits the value before the cast, since a double outside the range of an int has no defined
  // result. What is not a number becomes `low`.
  const auto within = [](double value, double low, double high) {
    return static_cast<int>(value > low ? std::min(value, high) : low);
  };
  const auto lastLine = static_cast<double>(shaped_->lines.size() - 1);
  const Shaped::Line& line = shaped_->lines[within(point.y / lineHeight(), 0, lastLine)];
  int index = 0;
  int trailing = 0;
  pango_layout_line_x_to_index(
      line.glyphs, within(point.x / toUnits(1) - line.left, -1, kWidestBox), &index, &trailing);
  const char* text = shaped_->text.c_str();
  // `trailing` counts characters, not bytes: on the right half of a three-byte character at byte 6
  // it is 1, and the result is 9.
  return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

std::vector<Rect> TextLayout::boxesOf(std::size_t from, std::size_t to) const {
  std::vector<Rect> boxes;
  double top = 0;
  for (const Shaped::Line& line : shaped_->lines) {
    const int first = std::max(clamped(from), line.glyphs->start_index);
    const int last = std::min(clamped(to), line.glyphs->start_index + line.glyphs->length);
    int* edges = nullptr;
    int count = 0;
    // Text of mixed direction can give several ranges in a line. They are measured from the
    // layout's left, so `left` is not added as in `caretAt`.
    if (first < last) pango_layout_line_get_x_ranges(line.glyphs, first, last, &edges, &count);
    for (int i = 0; i < 2 * count; i += 2) {
      boxes.push_back({toUnits(edges[i]), top, toUnits(edges[i + 1] - edges[i]), lineHeight()});
    }
    g_free(edges);
    top += lineHeight();
  }
  return boxes;
}

void TextLayout::draw(Painter& painter, const TextStyle& style) const {
  if (!painter.context().prepare(ink_)) return;
  const Painter::Scope scope(painter);
  cairo_t* cairo = painter.context().cairo.get();
  // One unit in Pango's drawing is a hundredth of the font size, so at size 40 the scale is 0.4.
  // Values already in the caller's units, such as the baseline, are divided by it.
  const double scale = toUnits(PANGO_SCALE);
  cairo_scale(cairo, scale, scale);
  const auto forEachRun = [&](Color color, void (*drawRun)(cairo_t*, const PangoGlyphItem&)) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
    for (std::size_t i = 0; i < shaped_->lines.size(); ++i) {
      double x = pango_units_to_double(shaped_->lines[i].left);
      for (const GSList* link = shaped_->lines[i].glyphs->runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        cairo_move_to(cairo, x, baseline(i) / scale);
        drawRun(cairo, run);
        x += pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
      }
    }
  };
  // The outlines of all runs are gathered in one path and stroked once. Half of a stroke lies
  // inside the letter, where the fill then covers it, so the width is doubled: an outline of 3 is
  // stroked 6 wide.
  if (style.outlineWidth > 0) {
    forEachRun(style.outlineColor, traceRun);
    cairo_set_line_width(cairo, 2 * style.outlineWidth / scale);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  forEachRun(style.color, fillRun);
}

int TextLayout::clamped(std::size_t offset) const {
  return static_cast<int>(std::min(offset, shaped_->text.size()));
}

double TextLayout::lineHeight() const { return kLineHeight * fontSize_; }

double TextLayout::baseline(std::size_t line) const {
  // At font size 40 the first line is 50 high, its middle lies at 25 and its baseline at 39.6.
  return (static_cast<double>(line) + 0.5) * lineHeight() + kBaselineDrop * fontSize_;
}

double TextLayout::toUnits(int length) const { return length * fontSize_ / kShapingSize; }

}  // namespace quibbel
