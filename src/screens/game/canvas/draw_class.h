// The canvas of a game. It turns the drawer's touches into events, and on every client turns the
// same events into the same picture. Once it has been released, calls to it do nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"
#include "data/profile_record.h"
#include "engine/scene/shape.h"
#include "screens/game/canvas/draw_event.h"
#include "screens/game/canvas/tools.h"

namespace quibbel {

namespace canvas {
class Ink;
struct Mark;
}  // namespace canvas

struct CanvasParams {
  Group group;
  double x = 0;
  /// Where the room for the ad ends; 14/15 of the extend-time button's height unless given.
  std::optional<double> y;
  bool turnBased = false;
  /// A move is sent once the finger is a third of this from the last point sent.
  double strokeWidth = 50;
  Color canvasColor = kWhite;
  Color paintColor = kBlack;
  bool isActive = false;
  /// Gets the name of each saved picture, for the drawer's row on the score boards.
  std::function<void(const std::string& drawImage)> onSaved;
};

class drawClass : public Screen {
 public:
  static std::shared_ptr<drawClass> new_(Config& config, const CanvasParams& params);
  drawClass(Config& config, const CanvasParams& params);
  ~drawClass() override;

  /// The drawing area in its parent's coordinates.
  Rect area() const { return area_; }
  bool turnBased() const { return turnBased_; }

  /// A stroke that is under way goes on to its end. A finger that comes down before the canvas
  /// has been on the screen for `kSettleTime` was on its way to what the screen showed before:
  /// it marks nothing unless it moves, and then its stroke starts where it came down.
  void enableDraw();
  /// In milliseconds: longer than a tap that was aimed at the screen before takes to land.
  static constexpr double kSettleTime = 300;
  /// Whether a finger that came down now would be held back.
  bool isSettling() const;
  void disableDraw() { isActive_ = false; }
  bool isActive() const { return isActive_; }
  /// The server never echoes an event to its sender, who therefore applies it at once.
  static constexpr bool isselfDraw() { return true; }

  /// Takes a tool, or a colour pack with its colour. Either turns the eraser off.
  void setBrush(const DrawEvent& event);
  void setDefaultBrush();
  void setDefaultColor();
  void setErazor(std::optional<int> size);
  bool getErazer() const { return erazorON_; }
  /// Takes an index into the table of widths, and answers the radius.
  void setSize(int index);
  double getSize() const { return strokeWidth_ / 2; }
  std::string getcurrentBrush() const { return ids_.bid.of(tool_); }
  const ToolIds& getAllTypeIDs() const { return ids_; }

  bool isPen() const { return tool_ == Tool::pen; }
  bool isPencil() const { return tool_ == Tool::pencil; }
  bool isBrush() const { return tool_ == Tool::brush; }
  bool isCrayon() const { return tool_ == Tool::crayon; }
  bool isMarker() const { return tool_ == Tool::marker; }
  bool isPaintRoller() const { return tool_ == Tool::paintRoller; }
  bool isSpray() const { return tool_ == Tool::spray; }
  bool isHighlighter() const { return tool_ == Tool::highlighter; }
  bool isFillColor() const { return tool_ == Tool::fill; }

  void setBackGround(Color color);
  void setPaintColor(Color color) { paintColor_ = color; }

  void drawBeganPhase(const DrawEvent& event);
  void drawMovedPhase(const DrawEvent& event);
  void drawEndedPhase(const DrawEvent& event);
  /// Takes back the newest stroke. Fills stay.
  void undo();
  /// Removes the strokes; `resetCanvas` also takes back the fills.
  void removeAllTheDrawing();
  void resetCanvas();

  /// The whole drawing area, a pixel to a unit; nothing once the canvas has been released.
  std::shared_ptr<Bitmap> picture() const;
  /// Writes the picture into the documents folder, under the profile's next number.
  void saveDrawing();
  /// Releases the canvas.
  void clearAll() { close(); }

  /// Raised for each stroke event and fill that a touch has made.
  Signal<const DrawEvent&> sent;

 private:
  void onClose() override;
  bool onTouch(const TouchEvent& touch);
  bool touchBegan(Point at);
  void touchMoved(Point at);
  void touchEnded(Point at);
  void onFrame(double now);
  void sendStrokeEvent(const DrawEvent& event);
  canvas::Mark markTo(Point to, std::optional<Point> from = {}) const;

  ToolIds ids_;
  Rect area_;
  bool turnBased_;
  double captureWidth_;
  std::function<void(const std::string&)> onSaved_;
  Shape backGround_;
  std::unique_ptr<canvas::Ink> ink_;

  Tool tool_ = Tool::pen;
  double strokeWidth_ = 0;
  Color backGroundColor_;
  Color paintColor_;
  bool erazorON_ = false;
  std::optional<Point> lastRendered_;

  bool isActive_;
  /// The frames that must begin before the canvas is surely on the screen.
  int framesUntilShown_ = 0;
  double settledAt_ = 0;
  /// There is one for as long as the finger draws a stroke, or is held back.
  std::optional<Point> lastSent_;
  /// The finger came down while the canvas settled, and has not yet moved far enough to draw.
  bool heldBack_ = false;
};

}  // namespace quibbel
