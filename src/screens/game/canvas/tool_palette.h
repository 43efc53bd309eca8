// The drawer's palette below the canvas: ten tools, eighteen colours, clear and undo. Its group
// also holds the eraser's sizes and the brush-size dot, and must lie in front of the canvas.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "screens/game/canvas/tools.h"
#include "ui/texture_manager.h"

namespace quibbel {

class DrawTable;
class Json;

namespace canvas {
struct PaletteTool;
}

class ToolPalette : public Screen {
 public:
  /// Built after `startTurn`. It ends with `close`, with its parent or with `drawing`.
  static std::shared_ptr<ToolPalette> new_(Config& config, const Group& parent, DrawTable& drawing);
  ToolPalette(Config& config, const Group& parent, DrawTable& drawing);

 private:
  /// An unlocked tool's pressed frame. The eraser is not among the canvas's tools.
  struct Selection {
    std::optional<Tool> tool;
    Image frame;
  };

  void addBase();
  void addTool(const canvas::PaletteTool& entry);
  void addSwatch(int number);
  void addAction(const std::string& id, const std::string& frame, double x, Callback announce);
  bool isUnlocked(const Json& idOrColour) const;

  void chooseTool(const canvas::PaletteTool& entry);
  void chooseColour(int number, Point at);
  void markTool(std::optional<Tool> tool);
  void markCanvasTool();
  void showBrushSize();
  void openEraserSizes(Point at);
  void chooseEraserSize(int size);

  DrawTable& drawing_;
  const ToolIds ids_;
  Texture atlas_;
  /// From the canvas's lower edge to the screen's.
  Rect panel_;
  /// Holds the tools and the colours.
  Group grid_;
  std::vector<Selection> selections_;
  Image colourMark_;
  Group eraserGroup_;
  Group sizeChooserGroup_;
};

}  // namespace quibbel
