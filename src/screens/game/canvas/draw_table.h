// How a drawing travels, for the game screen: it applies draw codes to the canvas and keeps the
// turn's record of them, sends the player's own tool events, restores the picture after a lost
// connection, replays a recorded drawing and has the drawer's picture saved once a turn.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "screens/game/canvas/draw_event.h"

namespace quibbel {

class drawClass;

/// A recorded drawing: batches of draw codes, in drawing order.
using DrawingBatches = std::vector<std::vector<std::string>>;

struct DrawingTurn {
  std::string drawer;
  std::string word;
  bool imDrawer = false;

  bool operator==(const DrawingTurn&) const = default;
};

/// What a client has of a turn's drawing when its connection comes back.
struct KeptDrawing {
  DrawingTurn turn;
  std::vector<DrawEvent> items;
  /// What the drawer sent after the reconnect request, and the reply therefore lacks.
  std::vector<DrawEvent> lateItems;
};

class DrawTable : public Component {
 public:
  DrawTable(Config& config, Owner& leader, std::shared_ptr<drawClass> canvas);

  drawClass& canvas() const { return *canvas_; }

  /// For either role's entry, before the palette is built: a blank canvas with the default brush
  /// and colour, which takes strokes from the drawer only. The drawer's picture is due to be saved.
  void startTurn(DrawingTurn turn);
  /// For the turn's clean-up: removes the strokes and empties the record.
  void clearTurn();
  /// Saves the drawer's picture, unless this turn's has been saved already.
  void saveDrawing();

  /// These record an item and apply it, unless the canvas has been released.
  void draw(std::string_view code);
  void draw(const DrawEvent& event);
  /// Draws a list of codes, or the JSON text of one, such as the `data` of a "d" push.
  void reconnectDrawData(const Json& codes);
  /// Sends one of the player's own tool, colour or action events, and draws it.
  void send(const DrawEvent& event);
  void sendExtendTime(bool useFreeExtend);

  /// For the reconnect request. The drawer's record lacks the strokes, so a drawer reports 0.
  int drawCount() const;
  /// The reconnect request is on its way.
  void awaitResume() { lateItems_.emplace(); }
  /// A resume calls `setAside` before it cleans the turn up, and `resume` once it has rebuilt the
  /// role. What was kept of another turn is dropped. Without `drawData` (null) nothing is drawn.
  KeptDrawing setAside();
  void resume(const KeptDrawing& kept, const Json& drawData);
  /// Tells the palette that the canvas may hold another tool than the one that it marks.
  Signal<> resumed;

  void setDrawingDataUnziped(DrawingBatches batches);
  /// Replays those batches, and then calls `onEnd` once. Without any it ends at its first tick.
  void showOfflineDrawing(Callback onEnd = {});
  /// The skip button: the replay draws all the rest at its next tick.
  void fastForward() { fastForward_ = true; }

 private:
  void noteSent(const DrawEvent& event);
  void apply(const DrawEvent& event);
  void applyAction(const DrawEvent& event);
  void replayTick(const Callback& onEnd);
  void replayNextBatch();

  std::shared_ptr<drawClass> canvas_;
  DrawingTurn turn_;
  std::vector<DrawEvent> drawTable_;
  std::optional<std::vector<DrawEvent>> lateItems_;
  bool picSave_ = false;

  DrawingBatches turnBasedDrawingData_;
  std::size_t nextBatch_ = 0;
  Timer replay_;
  bool fastForward_ = false;
};

}  // namespace quibbel
