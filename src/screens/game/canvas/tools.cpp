/*
 * Holds tables that tie each tool and colour pack to its catalogue name and to the BrushIds field
 * for its id. toolIdsIn fills those fields from the catalogue, and the lookups then go through the
 * same tables in both directions, from tool or pack to id and back. Widths and colours are found
 * by numbers that count from 1.
 */
#include "screens/game/canvas/tools.h"

#include <algorithm>

#include "data/catalogue.h"

namespace quibbel {
namespace {

using IdField = std::string BrushIds::*;

struct ToolRow {
  Tool tool;
  IdField id;
  std::string_view catalogueName;
  std::optional<int> widthIndex;
};

// Each Tool value needs a row here, because rowOf uses the result of its search without a check.
// The width index counts from 1 in kWidths: the marker's 13 is 100.
constexpr std::array<ToolRow, 9> kTools{{
    {Tool::pen, &BrushIds::PEN_BRUSH_ID, "pen", 2},
    {Tool::pencil, &BrushIds::PENCIL_BRUSH_ID, "pencil", 4},
    {Tool::brush, &BrushIds::BRUSH_BRUSH_ID, "brush", 15},
    {Tool::crayon, &BrushIds::CRAYONS_BRUSH_ID, "crayon", 10},
    {Tool::marker, &BrushIds::MARKER_BRUSH_ID, "marker", 13},
    {Tool::spray, &BrushIds::SPRAY_BRUSH_ID, "spray", 14},
    {Tool::paintRoller, &BrushIds::PAINTROLLER_BRUSH_ID, "paintRoller", 19},
    {Tool::highlighter, &BrushIds::HIGHLIGHTER_BRUSH_ID, "highLighter", 5},
    {Tool::fill, &BrushIds::BACKGROUND_BRUSH_ID, "backGround", std::nullopt},
}};

struct PackRow {
  IdField id;
  std::string_view catalogueName;
  std::array<Color, kColoursInPack> colours;
};

constexpr std::array<PackRow, kColourPacks> kPacks{{
    {&BrushIds::COLOR1_BRUSH_ID,
     "colorPack1",
     {{{0.988, 0.988, 0.988},
       {0.909, 0.098, 0.121},
       {0.035, 0.694, 0.972},
       {0.364, 0.956, 0.047},
       {0.956, 0.87, 0.05},
       {0.152, 0.152, 0.16}}}},
    {&BrushIds::COLOR2_BRUSH_ID,
     "colorPack2",
     {{{0, 0.776, 0.231},
       {0.905, 0.321, 0.101},
       {1, 0.674, 0.043},
       {0.682, 0, 0.992},
       {0.741, 0.996, 0},
       {0, 0.403, 0.988}}}},
    {&BrushIds::COLOR3_BRUSH_ID,
     "colorPack3",
     {{{0.996, 0.792, 0.556},
       {0, 0.984, 0.956},
       {0.329, 0.086, 0.89},
       {0.952, 0.137, 1},
       {1, 0.019, 0.713},
       {0, 0.047, 0.972}}}},
}};

// Widths are addressed by place, so a value put in the middle would change the meaning of the
// indices after it.
constexpr std::array<double, 21> kWidths{10, 20,  30,  40,  50,  60,  70,  75,  80,  85, 90,
                                         95, 100, 150, 200, 250, 300, 350, 400, 450, 500};

const ToolRow& rowOf(Tool tool) { return *std::ranges::find(kTools, tool, &ToolRow::tool); }

}  // namespace

const std::string& BrushIds::of(Tool tool) const { return this->*rowOf(tool).id; }

std::optional<Tool> BrushIds::toolWith(std::string_view id) const {
  for (const ToolRow& row : kTools) {
    if (this->*row.id == id) return row.tool;
  }
  return std::nullopt;
}

// A pack outside 1 to 3 makes at() throw std::out_of_range; for 0 the index wraps to a huge one.
const std::string& BrushIds::ofPack(int pack) const { return this->*kPacks.at(pack - 1).id; }

std::optional<int> BrushIds::packWith(std::string_view id) const {
  for (int pack = 1; pack <= kColourPacks; ++pack) {
    if (ofPack(pack) == id) return pack;
  }
  return std::nullopt;
}

ToolIds toolIdsIn(const Catalogue& catalogue) {
  // EXTEND_TIME_ID is not named here and so keeps its default.
  ToolIds ids{.aid = {.UNDU_ID = catalogue.getIdofDrawTool("undoLastStroke"),
                      .ERAZE_ID = catalogue.getIdofDrawTool("erasor"),
                      .CLEAR_ID = catalogue.getIdofDrawTool("clearAll")}};
  for (const ToolRow& row : kTools) ids.bid.*row.id = catalogue.getIdofDrawTool(row.catalogueName);
  for (const PackRow& row : kPacks) ids.bid.*row.id = catalogue.getIdofDrawTool(row.catalogueName);
  ids.bid.SIZECHOOSER_BRUSH_ID = catalogue.getIdofDrawTool("sizeChooser");
  return ids;
}

std::optional<double> widthAt(int index) {
  if (index < 1 || index > std::ssize(kWidths)) return std::nullopt;
  return kWidths[index - 1];
}

std::optional<int> widthIndexOf(Tool tool) { return rowOf(tool).widthIndex; }

// Sizes 1 and 2 lead to widths of 200 and 85. Any other, or none, gives index 7, which is 70.
int widthIndexOfEraser(std::optional<int> size) {
  if (size == 1) return 15;
  return size == 2 ? 10 : 7;
}

std::optional<Color> packColour(int pack, int colour) {
  // A colour outside 1 to 6 gives none, whereas a pack outside 1 to 3 throws in at() below.
  if (colour < 1 || colour > kColoursInPack) return std::nullopt;
  return kPacks.at(pack - 1).colours[colour - 1];
}

}  // namespace quibbel
