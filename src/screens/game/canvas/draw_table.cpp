/*
 * Keeps the turn's record and the canvas in step: codes from pushes, reconnect replies and
 * replays, and the player's own tool events, all go through `draw`, which records and then applies
 * them. The drawer's touches are painted by the canvas itself and reach this class only through
 * `sent`, so they are not in the record. Around a lost connection the order is `awaitResume`,
 * `setAside`, `startTurn` and then `resume`.
 */
#include "screens/game/canvas/draw_table.h"

#include <utility>

#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/canvas/draw_class.h"

namespace quibbel {
namespace {

/// The milliseconds between the ticks of a replay, for each batch that it has.
constexpr double kTickPerBatch = 1.25;
constexpr double kPauseAfterSkip = 500;

}  // namespace

DrawTable::DrawTable(Config& config, Owner& leader, std::shared_ptr<drawClass> canvas)
    : Component(config, leader), canvas_(std::move(canvas)) {
  listen(canvas_->sent, &DrawTable::noteSent);
}

void DrawTable::startTurn(DrawingTurn turn) {
  turn_ = std::move(turn);
  drawTable_.clear();
  picSave_ = turn_.imDrawer;
  fastForward_ = false;
  // The default brush has to come before the default colour: if the last turn ended with the fill
  // tool, setting the colour first would paint the blank background.
  canvas_->resetCanvas();
  canvas_->setDefaultBrush();
  canvas_->setDefaultColor();
  turn_.imDrawer ? canvas_->enableDraw() : canvas_->disableDraw();
}

void DrawTable::clearTurn() {
  canvas_->removeAllTheDrawing();
  drawTable_.clear();
}

void DrawTable::saveDrawing() {
  // The flag is cleared before saving, so a second call in the same turn does nothing, even if the
  // write failed.
  if (std::exchange(picSave_, false)) canvas_->saveDrawing();
}

void DrawTable::draw(std::string_view code) { draw(decodeDrawCode(code)); }

void DrawTable::draw(const DrawEvent& event) {
  if (!canvas_->isOpen()) return;
  drawTable_.push_back(event);
  apply(event);
}

// An event is applied as one thing only, the first that matches: a begin, move or end outranks a
// tool, and a tool outranks an action.
void DrawTable::apply(const DrawEvent& event) {
  if (event.b) {
    canvas_->drawBeganPhase(event);
  } else if (event.m) {
    canvas_->drawMovedPhase(event);
  } else if (event.e) {
    canvas_->drawEndedPhase(event);
  } else if (event.bh) {
    canvas_->setBrush(event);
  } else {
    applyAction(event);
  }
}

void DrawTable::applyAction(const DrawEvent& event) {
  const ActionIds& actions = canvas_->getAllTypeIDs().aid;
  if (event.ac == actions.UNDU_ID) {
    canvas_->undo();
  } else if (event.ac == actions.CLEAR_ID) {
    canvas_->resetCanvas();
  } else if (event.ac == actions.ERAZE_ID) {
    canvas_->setErazor(event.c);
  }
}

void DrawTable::reconnectDrawData(const Json& codes) {
  // Entries that are not strings are skipped, and the rest are still drawn in order.
  for (const Json& code : codes.unwrapped().items()) {
    if (code.isString()) draw(code.asString());
  }
}

void DrawTable::send(const DrawEvent& event) {
  networker().notify(routes::draw,
                     toJson(event, canvas_->turnBased()).set("vcode", globals().APP_VERSION_CODE));
  // Needed here because this event does not pass through the canvas's `sent`, which is what notes
  // the strokes.
  noteSent(event);
  if (drawClass::isselfDraw()) draw(event);
}

void DrawTable::noteSent(const DrawEvent& event) {
  // The list exists only between `awaitResume` and `setAside`; outside that time nothing is
  // collected.
  if (lateItems_) lateItems_->push_back(event);
}

void DrawTable::sendExtendTime(bool useFreeExtend) {
  send({.ac = canvas_->getAllTypeIDs().aid.EXTEND_TIME_ID, .useFreeExtend = useFreeExtend});
}

int DrawTable::drawCount() const {
  return turn_.imDrawer ? 0 : static_cast<int>(drawTable_.size());
}

KeptDrawing DrawTable::setAside() {
  // Cancels the pending save, so that cleaning up for a resume does not store a half-finished
  // picture.
  picSave_ = false;
  const auto late = std::exchange(lateItems_, std::nullopt);
  // A guesser takes along the whole record. A drawer's record has no strokes, so only what was
  // sent since the request is kept, and the rest has to come from the reply.
  if (!turn_.imDrawer) return {.turn = turn_, .items = drawTable_};
  return {.turn = turn_, .lateItems = late.value_or(std::vector<DrawEvent>())};
}

void DrawTable::resume(const KeptDrawing& kept, const Json& drawData) {
  // A reply that brings no drawing at all leaves the canvas blank; an empty one still keeps ours.
  if (drawData.isNull()) return resumed.emit();
  const auto drawKept = [&](const std::vector<DrawEvent>& events) {
    // `turn_` must already be the rebuilt turn, since a different drawer, word or role drops what
    // was kept.
    if (kept.turn != turn_) return;
    for (const DrawEvent& event : events) draw(event);
  };
  // The order is the drawing order: a guesser's 40 kept items come before what the reply adds, and
  // a drawer's late items come after it. Each passes through `draw` again, which also refills the
  // record.
  drawKept(kept.items);
  reconnectDrawData(drawData);
  drawKept(kept.lateItems);
  resumed.emit();
}

void DrawTable::setDrawingDataUnziped(DrawingBatches batches) {
  turnBasedDrawingData_ = std::move(batches);
}

void DrawTable::showOfflineDrawing(Callback onEnd) {
  replay_.cancel();
  nextBatch_ = 0;
  // The interval grows with the number of batches: 200 of them give a tick every 250 milliseconds,
  // and each tick draws one batch.
  replay_ = every(kTickPerBatch * static_cast<double>(turnBasedDrawingData_.size()),
                  [this, onEnd = std::move(onEnd)] { replayTick(onEnd); });
}

void DrawTable::replayTick(const Callback& onEnd) {
  const auto isOver = [this] { return nextBatch_ >= turnBasedDrawingData_.size(); };
  if (!isOver()) replayNextBatch();
  // Checked again after drawing, so the last batch and `onEnd` fall in the same tick. A skipped
  // replay instead draws the rest at once and holds the finished picture for half a second before
  // `onEnd`.
  if (isOver()) {
    replay_.cancel();
    if (onEnd) onEnd();
  } else if (fastForward_) {
    replay_.cancel();
    while (!isOver()) replayNextBatch();
    if (onEnd) after(kPauseAfterSkip, onEnd);
  }
}

void DrawTable::replayNextBatch() {
  for (const std::string& code : turnBasedDrawingData_[nextBatch_++]) draw(code);
}

}  // namespace quibbel
