// The drawing tools: their ids, widths and colours, on which all clients must agree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace quibbel {

class Catalogue;

enum class Tool { pen, pencil, brush, crayon, marker, spray, paintRoller, highlighter, fill };

inline constexpr int kColourPacks = 3;
inline constexpr int kColoursInPack = 6;
/// The background with which a turn starts.
inline constexpr Color kBlankCanvas{0.988, 0.988, 0.988};

/// The ids of tools and colour packs.
struct BrushIds {
  std::string PEN_BRUSH_ID;
  std::string PENCIL_BRUSH_ID;
  std::string BRUSH_BRUSH_ID;
  std::string CRAYONS_BRUSH_ID;
  std::string MARKER_BRUSH_ID;
  std::string SPRAY_BRUSH_ID;
  std::string PAINTROLLER_BRUSH_ID;
  std::string HIGHLIGHTER_BRUSH_ID;
  std::string BACKGROUND_BRUSH_ID;
  std::string SIZECHOOSER_BRUSH_ID;
  std::string COLOR1_BRUSH_ID;
  std::string COLOR2_BRUSH_ID;
  std::string COLOR3_BRUSH_ID;

  const std::string& of(Tool tool) const;
  std::optional<Tool> toolWith(std::string_view id) const;
  /// Packs are numbered from 1.
  const std::string& ofPack(int pack) const;
  std::optional<int> packWith(std::string_view id) const;
};

struct ActionIds {
  std::string UNDU_ID;
  std::string ERAZE_ID;
  std::string CLEAR_ID;
  std::string EXTEND_TIME_ID = "ET";
};

struct ToolIds {
  BrushIds bid;
  ActionIds aid;
};

ToolIds toolIdsIn(const Catalogue& catalogue);

/// Indices run from 1 to 21.
std::optional<double> widthAt(int index);
/// The fill tool has no width of its own.
std::optional<int> widthIndexOf(Tool tool);
int widthIndexOfEraser(std::optional<int> size);
/// Packs and their colours are numbered from 1.
std::optional<Color> packColour(int pack, int colour);

}  // namespace quibbel
