/*
 * Places one scaled tile for each frame in rows from the top, then paints the background and draws
 * each tile with its caption above the picture. Layout comes first because the sheet's height is
 * known only once the last row is placed.
 */
#include "tools/asset_builder/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace quibbel::assets {
namespace {

constexpr int kSheetWidth = 1900;
constexpr double kGap = 12;
constexpr double kCaptionHeight = 34;
constexpr double kNarrowestTile = 104;
constexpr double kTallestPicture = 260;

struct Tile {
  FrameRecipe frame;
  double scale = 1;
  double x = 0;
  double y = 0;
};

void drawTile(cairo_t* cr, const Tile& tile, const FramePainter& painter) {
  cairo_save(cr);
  cairo_translate(cr, tile.x, tile.y);
  const auto caption =
      fmt::format("{}\\n{}×{}", tile.frame.names.front(), tile.frame.width, tile.frame.height);
  cairo_translate(cr, 0, kCaptionHeight / 2);
  // The caption's "\\n" is the two-character mark at which drawWord breaks lines. Words fit 84% of
  // their width, so the factor 1.2 lets them fill the tile.
  drawWord(cr, {.arguments = {caption}, .options = {{"font", "13"}, {"align", "left"}}},
           {std::max(kNarrowestTile, tile.frame.width * tile.scale) * 1.2, kCaptionHeight}, 0);
  cairo_translate(cr, 0, kCaptionHeight / 2);
  cairo_scale(cr, tile.scale, tile.scale);
  cairo_set_source_surface(cr, painter.paint(tile.frame).surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

Picture drawContactSheet(const Manifest& manifest, const FramePainter& painter,
                         std::size_t language) {
  std::vector<Tile> tiles;
  for (const auto& frame : manifest.frames) {
    if (frame.language != 0) continue;
    // Pictures are shown at half size, or smaller if taller than 520: one 1040 high gets 0.25.
    tiles.push_back({.frame = frame, .scale = std::min(0.5, kTallestPicture / frame.height)});
    tiles.back().frame.language = language;
  }
  // Rising heights make the last tile of a row its tallest, so the bottom of the latest tile is
  // the bottom of its row.
  std::ranges::stable_sort(tiles, {}, [](const Tile& t) { return t.frame.height * t.scale; });

  double x = kGap;
  double y = kGap;
  double bottom = kGap;
  for (Tile& tile : tiles) {
    const double width = std::max(kNarrowestTile, tile.frame.width * tile.scale);
    if (x + width > kSheetWidth) std::tie(x, y) = std::pair(kGap, bottom);
    std::tie(tile.x, tile.y) = std::pair(x, y);
    x += width + kGap;
    bottom = y + kCaptionHeight + tile.frame.height * tile.scale + kGap;
  }

  Picture sheet(kSheetWidth, static_cast<int>(bottom));
  setColour(sheet.context(), Colour::parse("#6A5FA8"));
  cairo_paint(sheet.context());
  for (const Tile& tile : tiles) drawTile(sheet.context(), tile, painter);
  return sheet;
}

}  // namespace quibbel::assets
