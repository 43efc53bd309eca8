/*
 * Paints a manifest's frames, merges identical pictures, and packs the rest into one sheet with a
 * padded border around each. Cells and pictures run in parallel by index, and cellOfFrame leads
 * from a frame to its cell, so packing may move cells about but must not reorder them. Saving
 * writes the sheet, the single cut-outs and the JSON from the finished list of frames.
 */
#include "tools/asset_builder/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {
namespace {

/// Each picture's edge is repeated this far around it, so that smooth scaling never picks up a
/// neighbour or fades at the border.
constexpr int kPadding = 2;

// Serves both as a picture's padded place on the sheet and as a ledge of the skyline, where y is
// the height already filled and height stays 0.
struct Cell {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
};

/// Drops each cell, in order, to the highest place along a skyline. Returns the height used.
int dropCells(const std::vector<Cell*>& cells, int sheetWidth) {
  // The ledges together span the whole width without overlapping, though in no fixed order. The
  // sheet must be at least as wide as the widest cell, so that some start always fits.
  std::vector<Cell> skyline{{.width = sheetWidth}};
  int sheetHeight = 1;
  for (Cell* cell : cells) {
    cell->y = INT_MAX;
    for (const Cell& start : skyline) {
      if (start.x + cell->width > sheetWidth) continue;
      // The cell rests on the deepest ledge under its span. After a cell of 300 by 100 on a sheet
      // of 512, one 200 wide gets 100 at x 0 but 0 at x 300, and goes there.
      int top = 0;
      for (const Cell& ledge : skyline) {
        if (ledge.right() > start.x && ledge.x < start.x + cell->width)
          top = std::max(top, ledge.y);
      }
      if (top < cell->y) *cell = {start.x, top, cell->width, cell->height};
    }
    // A cell starts where a ledge starts, so each ledge it covers begins within it. What sticks
    // out on the right stays: a cell of 300 on a ledge of 512 leaves 212.
    for (Cell& ledge : skyline) {
      if (ledge.x < cell->x || ledge.x >= cell->right()) continue;
      ledge = {cell->right(), ledge.y, ledge.right() - cell->right()};
    }
    std::erase_if(skyline, [](const Cell& ledge) { return ledge.width <= 0; });
    skyline.push_back({cell->x, cell->bottom(), cell->width});
    sheetHeight = std::max(sheetHeight, cell->bottom());
  }
  return sheetHeight;
}

/// Places the cells on whichever of several sheet widths wastes least, and returns that sheet.
Picture pack(std::vector<Cell>& cells) {
  std::vector<Cell*> order;
  int narrowest = 512;
  for (Cell& cell : cells) {
    order.push_back(&cell);
    narrowest = std::max(narrowest, cell.width);
  }
  // Wide cells go first, and taller ones first among equals. Sorting pointers leaves the cells
  // themselves in the order of their pictures.
  std::ranges::stable_sort(order, std::greater{},
                           [](const Cell* cell) { return std::pair(cell->width, cell->height); });
  int bestWidth = narrowest;
  long leastArea = LONG_MAX;
  // With a narrowest width of 512 this tries 17 widths, up to 1536. On a tie the narrower sheet
  // wins.
  for (int width = narrowest; width <= 2 * narrowest + 512; width += 64) {
    const long area = static_cast<long>(width) * dropCells(order, width);
    if (area < leastArea) std::tie(leastArea, bestWidth) = std::pair(area, width);
  }
  // Every trial overwrites the positions, so the cells must be dropped once more at the chosen
  // width.
  return {bestWidth, dropCells(order, bestWidth)};
}

void copyPadded(const Picture& picture, const Cell& cell, cairo_t* sheet) {
  cairo_set_operator(sheet, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(sheet, picture.surface(), cell.x + kPadding, cell.y + kPadding);
  // Extending applies to the current source, so it must follow the call that sets it.
  cairo_pattern_set_extend(cairo_get_source(sheet), CAIRO_EXTEND_PAD);
  cairo_rectangle(sheet, cell.x, cell.y, cell.width, cell.height);
  cairo_fill(sheet);
}

void saveCutOuts(const Atlas& atlas, const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  for (const auto& frame : atlas.frames) {
    const auto file = folder / fmt::format("{}_{}.png", frame.x, frame.y);
    // Frames that share a rectangle share a file name, so the first one written serves them all.
    if (std::filesystem::exists(file)) continue;
    const Picture cutOut(frame.width, frame.height);
    cairo_set_source_surface(cutOut.context(), atlas.image.surface(), -frame.x, -frame.y);
    cairo_paint(cutOut.context());
    cutOut.save(file);
  }
}

}  // namespace

Atlas buildAtlas(const Manifest& manifest, const FramePainter& painter) {
  std::vector<Picture> pictures;
  std::vector<Cell> cells;
  std::vector<std::size_t> cellOfFrame;
  for (const auto& frame : manifest.frames) {
    Picture picture = painter.paint(frame);
    const auto twin = std::ranges::find_if(pictures, [&](const Picture& other) {
      return other.width() == picture.width() && other.pixels() == picture.pixels();
    });
    // Without a twin this is the size of the list, which is the index the new picture is about to
    // get, so it must be recorded before the push.
    cellOfFrame.push_back(twin - pictures.begin());
    if (twin != pictures.end()) continue;
    cells.push_back({.width = frame.width + 2 * kPadding, .height = frame.height + 2 * kPadding});
    pictures.push_back(std::move(picture));
  }

  Atlas atlas{.image = pack(cells)};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    copyPadded(pictures[i], cells[i], atlas.image.context());
  }
  for (std::size_t i = 0; i < manifest.frames.size(); ++i) {
    const FrameRecipe& frame = manifest.frames[i];
    const Cell& cell = cells[cellOfFrame[i]];
    for (const auto& name : frame.names) {
      // Coordinates point past the padding: a cell at 0,0 gives a frame at 2,2.
      atlas.frames.push_back(
          {name, cell.x + kPadding, cell.y + kPadding, frame.width, frame.height});
    }
  }
  return atlas;
}

std::string Atlas::sheetData() const {
  std::vector<std::string> records;
  for (const auto& frame : frames) {
    records.push_back(fmt::format(R"({{"name":"{}","x":{},"y":{},"width":{},"height":{}}})",
                                  frame.name, frame.x, frame.y, frame.width, frame.height));
  }
  return fmt::format("{{\"sheetContentWidth\":{},\"sheetContentHeight\":{},\"frames\":[\n{}]}}\n",
                     image.width(), image.height(), fmt::join(records, ",\n"));
}

void Atlas::saveImage(const std::filesystem::path& imageFile) const {
  image.save(imageFile);
  saveCutOuts(*this, std::filesystem::path(imageFile).replace_extension(".frames"));
}

void Atlas::save(const std::filesystem::path& imageFile) const {
  saveImage(imageFile);
  writeFile(std::filesystem::path(imageFile).replace_extension(".json"), sheetData());
}

}  // namespace quibbel::assets
