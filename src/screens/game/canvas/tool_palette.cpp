/*
 * Lays out the drawer's tools, swatches and action buttons, and turns a press into a message to
 * the DrawTable: a brush id, a pack id with a colour, or an action id, which for the eraser comes
 * with a size. Locked tools and colours are shown but get no touch handler. The pressed frame
 * follows the canvas when the palette opens and after a resume, and the player's choice in
 * between. Tools and colours stand in a grid that shrinks to fit the panel, while the popups hang
 * from the outer group.
 */
#include "screens/game/canvas/tool_palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/unlock_manager.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/canvas/draw_table.h"
#include "ui/factories.h"

namespace quibbel {

struct canvas::PaletteTool {
  /// None for the eraser.
  std::optional<Tool> tool;
  std::string_view frame;
  std::string_view analyticsEvent;
  int row = 0;
  int column = 0;
};

namespace {

// The touch handlers keep references to these entries, so the table must outlive the palettes, as
// a constant at namespace scope does.
constexpr std::array<canvas::PaletteTool, 10> kTools{{
    {Tool::pen, "pen", "gameScene_pen", 2, 0},
    {Tool::pencil, "pencil", "gameScene_pencil", 2, 1},
    {Tool::marker, "marker", "gameScene_marker", 2, 2},
    {Tool::brush, "brush", "gameScene_brush", 2, 3},
    {Tool::paintRoller, "roller", "gameScene_paintroller", 2, 4},
    {Tool::spray, "spray", "gameScene_spray", 2, 5},
    {Tool::highlighter, "highlighter", "gameScene_highlighter", 1, 0},
    {Tool::crayon, "crayon", "gameScene_crayons", 1, 5},
    {Tool::fill, "fill", "gameScene_fillcolor", 0, 0},
    {std::nullopt, "eraser", "gameScene_erazorPopup", 0, 5},
}};

// The tools stand on a grid of three rows by six columns, whose upper middle holds the colours.
constexpr double kMiddleColumn = 2.5;
constexpr double kColumnPitch = 174;
constexpr double kRowPitch = 186;
// A panel 456 high, for example, scales the grid to 0.8.
constexpr double kGridHeight = 570;
// Halfway between rows 0 and 1, so the well spans the two upper rows.
constexpr double kWellRow = 0.5;
constexpr Size kWell{676, 336};
constexpr double kWellCorner = 44;
constexpr Point kSwatchPitch{108, 106};
constexpr Point kLockOffset{48, 46};
constexpr Point kActionInset{100, 88};

constexpr double kBrushSizeRise = 140;
constexpr double kBrushSizeFade = 2000;

struct EraserSize {
  int code = 0;
  double radius = 0;
  double x = 0;
};

// The last entry is the one in force when the sizes open. A lower code means a larger dot.
constexpr std::array<EraserSize, 3> kEraserSizes{{{1, 50, -140}, {2, 40, 0}, {3, 30, 140}}};
constexpr Size kEraserSizeButton{140, 160};
constexpr Point kEraserSizesOffset{-326, 6};
constexpr double kEraserSizesLinger = 50;

/// A place on the grid, whose rows and columns are counted from 0 at the top left.
Point placeAt(double row, double column) {
  // Row 2, column 0 gives {-435, 186}, and row 1 at column 2.5 is the grid's origin. Fractions are
  // allowed.
  return {(column - kMiddleColumn) * kColumnPitch, (row - 1) * kRowPitch};
}

// Swatches count from 1 across the packs: 6 is colour 6 of pack 1, and 7 is colour 1 of pack 2.
int packOf(int swatch) { return (swatch - 1) / kColoursInPack + 1; }
int colourOf(int swatch) { return (swatch - 1) % kColoursInPack + 1; }

}  // namespace

std::shared_ptr<ToolPalette> ToolPalette::new_(Config& config, const Group& parent,
                                               DrawTable& drawing) {
  return config.ui.open<ToolPalette>(parent, drawing);
}

ToolPalette::ToolPalette(Config& config, const Group& parent, DrawTable& drawing)
    : Screen(config, parent),
      drawing_(drawing),
      ids_(drawing.canvas().getAllTypeIDs()),
      atlas_(textures().getTexture("gameScreen")) {
  follow(drawing);
  // Has to come first: it sets panel_ and grid_, on which the calls below build.
  addBase();
  for (const auto& entry : kTools) addTool(entry);
  for (int number = 1; number <= kColourPacks * kColoursInPack; ++number) addSwatch(number);
  addAction(ids_.aid.CLEAR_ID, "clear", kActionInset.x, [this] {
    playSound("INGAME_DELETE");
    buttonPress("gameScene_ClearAllDraw");
  });
  addAction(ids_.aid.UNDU_ID, "undo", screenWidth() - kActionInset.x, [this] {
    playSound("ALL_BUTTON");
    buttonPress("gameScene_Undu");
  });
  markCanvasTool();
  showBrushSize();
  // A resume can leave the canvas with another tool than the one last pressed here.
  listen(drawing.resumed, &ToolPalette::markCanvasTool);
}

void ToolPalette::addBase() {
  const double top = drawing_.canvas().area().bottom();
  panel_ = {0, top, screenWidth(), screenHeight() - top};
  atlas_
      .newImageRect(group_, "toolsbase",
                    {.at = panel_.centre(), .w = panel_.width, .h = panel_.height})
      .swallowTouches();
  grid_ = newGroup(group_, panel_.centre());
  // A notch can leave the panel too low for the grid.
  grid_.setScale(std::min(1.0, panel_.height / kGridHeight));
  newRect(grid_, {.at = placeAt(kWellRow, kMiddleColumn),
                  .size = kWell,
                  .fill = kInk.withAlpha(0.55),
                  .cornerRadius = kWellCorner});
}

void ToolPalette::addTool(const canvas::PaletteTool& entry) {
  const Point at = placeAt(entry.row, entry.column);
  const Image face = atlas_.newImageRect(grid_, fmt::format("{}up", entry.frame), {.at = at});
  // The eraser's id is among the actions, not the brushes. A locked tool gets no entry in
  // selections_, so markTool cannot mark it.
  if (!isUnlocked(entry.tool ? ids_.bid.of(*entry.tool) : ids_.aid.ERAZE_ID)) {
    face.setGreyscale();
    atlas_.newImageRect(grid_, "lockicon", {.at = at + kLockOffset});
    return;
  }
  face.onTouchEnded(bound([this, &entry] { chooseTool(entry); }));
  selections_.push_back(
      {entry.tool, atlas_.newImageRect(grid_, fmt::format("{}down", entry.frame), {.at = at})});
}

void ToolPalette::addSwatch(int number) {
  // Swatch 8 is colour 2 of pack 2, so it lies at {-162, 0} from the well's centre.
  const Point at = placeAt(kWellRow, kMiddleColumn) +
                   Point{(colourOf(number) - 1 - kMiddleColumn) * kSwatchPitch.x,
                         (packOf(number) - 2) * kSwatchPitch.y};
  const Image swatch = atlas_.newImageRect(grid_, fmt::format("colour{:02}", number), {.at = at});
  // The shop sells single colours, while rewards and the premium grant give whole packs.
  if (isUnlocked(number) || isUnlocked(ids_.bid.ofPack(packOf(number)))) {
    swatch.onTouchEnded(bound([this, number, at] { chooseColour(number, at); }));
    return;
  }
  newCircle(grid_, {.at = at, .radius = swatch.width() / 2, .fill = kInk.withAlpha(0.8)});
  atlas_.newImageRect(grid_, "colourlocked", {.at = at});
}

// The button outlives this call, so its handler holds its own id and announce.
void ToolPalette::addAction(const std::string& id, const std::string& frame, double x,
                            Callback announce) {
  const ButtonParams button{.parent = group_,
                            .sheet = atlas_,
                            .defaultFrame = frame + "up",
                            .overFrame = frame + "down",
                            .at = {x, panel_.top() - kActionInset.y},
                            .onRelease = bound([this, id, announce = std::move(announce)] {
                              announce();
                              drawing_.send({.ac = id});
                            })};
  if (isUnlocked(id)) {
    newButton(config_, button);
  } else {
    newGreyCover(config_, button);
  }
}

// Takes either a swatch's number or the id of a tool, pack or action, which is why the parameter
// is a Json.
bool ToolPalette::isUnlocked(const Json& idOrColour) const {
  return catalogue().checkDrawingToolsisUnlocked(idOrColour);
}

void ToolPalette::chooseTool(const canvas::PaletteTool& entry) {
  playSound("INGAME_TOOLSCLICK");
  markTool(entry.tool);
  buttonPress(entry.analyticsEvent);
  eraserGroup_.remove();
  // Nothing is sent for the eraser here; openEraserSizes does so with its default size.
  if (!entry.tool) return openEraserSizes(placeAt(entry.row, entry.column) + kEraserSizesOffset);
  drawing_.send({.bh = ids_.bid.of(*entry.tool)});
  // The fill tool has no width to show.
  if (entry.tool != Tool::fill) showBrushSize();
}

void ToolPalette::chooseColour(int number, Point at) {
  // Colours are ignored while the eraser is in use, so the mark stays on the old one.
  if (drawing_.canvas().getErazer()) return;
  colourMark_.remove();
  colourMark_ = atlas_.newImageRect(grid_, "colourselected", {.at = at});
  // The event pads the numbers of pack 1 alone: 6 gives colour06 but 7 gives colour7, unlike the
  // frames, where 7 is colour07.
  buttonPress(fmt::format("gameScene_colour{}{}", packOf(number) == 1 ? "0" : "", number));
  drawing_.send({.bh = ids_.bid.ofPack(packOf(number)), .c = colourOf(number)});
}

// The eraser is the empty optional, and two empty optionals compare equal, so it is marked in the
// same way as a tool.
void ToolPalette::markTool(std::optional<Tool> tool) {
  for (const Selection& selection : selections_) selection.frame.setVisible(selection.tool == tool);
}

void ToolPalette::markCanvasTool() {
  const drawClass& canvas = drawing_.canvas();
  markTool(canvas.getErazer() ? std::nullopt : ids_.bid.toolWith(canvas.getcurrentBrush()));
}

void ToolPalette::showBrushSize() {
  // The previous dot may still be fading, and would otherwise show through the new one.
  sizeChooserGroup_.remove();
  sizeChooserGroup_ = newGroup(group_, {panel_.centre().x, panel_.top() - kBrushSizeRise});
  atlas_.newImageRect(sizeChooserGroup_, "brushsize");
  newCircle(sizeChooserGroup_, {.radius = drawing_.canvas().getSize() / 2, .fill = kBlack});
  animate(sizeChooserGroup_, {.time = kBrushSizeFade, .alpha = 0});
}

void ToolPalette::openEraserSizes(Point at) {
  eraserGroup_ = newGroup(group_);
  newVeil(config_, eraserGroup_, kClearVeil).onTouch([sizes = eraserGroup_](const TouchEvent&) {
    sizes.remove();
    return false;
  });
  // The place is given in the grid's coordinates, but the card hangs from the outer group. Hence
  // the way through content coordinates and the copied scale, which keep the card beside the
  // eraser on a shrunken grid.
  const Group card = newGroup(eraserGroup_, group_.contentToLocal(grid_.localToContent(at)));
  card.setScale(grid_.xScale());
  atlas_.newImageRect(card, "erasersizepopup").swallowTouches();
  const Image ring =
      atlas_.newImageRect(card, "eraserselected", {.at = {kEraserSizes.back().x, 0}});
  for (const EraserSize& size : kEraserSizes) {
    newCircle(card, {.at = {size.x, 0}, .radius = size.radius, .fill = kBlack});
    const Shape button = newHitArea(card, {size.x, 0}, kEraserSizeButton);
    button.setName(fmt::format("eraser size {}", size.code));
    button.onTouchEnded(bound([this, size, ring] {
      ring.setX(size.x);
      chooseEraserSize(size.code);
      // The captured group is the one open at the press. By the time this runs, eraserGroup_ may
      // hold a newer one.
      after(kEraserSizesLinger, [sizes = eraserGroup_] { sizes.remove(); });
    }));
  }
  // Choosing the eraser thus sends a size at once, the same one that the ring shows.
  chooseEraserSize(kEraserSizes.back().code);
}

void ToolPalette::chooseEraserSize(int size) {
  drawing_.send({.ac = ids_.aid.ERAZE_ID, .c = size});
}

}  // namespace quibbel
