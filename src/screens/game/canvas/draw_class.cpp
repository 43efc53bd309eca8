/*
 * Turns touches on the background into draw events, and draw events into ink. A touch passes
 * through `onTouch` to `sendStrokeEvent`, which sends the event, raises `sent` and then runs the
 * same phase methods that paint events from elsewhere. Strokes live in `ink_`, while a fill only
 * changes the background colour, so undoing or clearing strokes leaves fills alone. The stroke
 * width starts at 0, so a tool or the eraser has to be chosen before strokes have a width. Closing
 * drops `ink_`, and the stroke methods check for that.
 */
#include "screens/game/canvas/draw_class.h"

#include <cmath>
#include <utility>

#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/paint/painter.h"
#include "engine/time/runtime.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/canvas/ink.h"
#include "ui/texture_manager.h"

namespace quibbel {
namespace {

constexpr double kShareOfScreen = 0.6;
constexpr double kTallScreen = 2000;
constexpr double kTopOnTallIOS = 350;
constexpr int kDefaultPack = 1;
constexpr int kDefaultColour = 6;

Rect drawingArea(Config& config, const CanvasParams& params, Size screen) {
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("gameScreen");
  const double bar = atlas.getWidthHeight("topbar").height;
  const double height = kShareOfScreen * screen.height;
  const double y = config.isTallIOS()
                       ? kTopOnTallIOS
                       : params.y.value_or(atlas.getWidthHeight("extendtimeup").height * 14 / 15);
  // `lower` is added to y and `shorter` is taken from the height. With a screen 1000 high and a
  // bar of 100, band(90, 90) starts at y + 90 and is 600 - 90 = 510 high, so its far edge stays at
  // y + 600.
  const auto band = [&](double lower, double shorter) {
    return Rect{params.x, y + lower, screen.width, height - shorter};
  };
  if (config.class_.PROFILE_MANAGER->getRemoveAdd()) {
    return screen.height >= kTallScreen ? band(25, 20) : band(0, 0);
  }
  return config.isTallIOS() ? band(1.4 * bar, 1.3 * bar) : band(0.9 * bar, 0.9 * bar);
}

// Floors rather than truncates, so that steps stay even across the centre, where coordinates
// change sign: 0.5 becomes 0 and -0.5 becomes -1.
Point wholeOf(Point at) { return {std::floor(at.x), std::floor(at.y)}; }

}  // namespace

std::shared_ptr<drawClass> drawClass::new_(Config& config, const CanvasParams& params) {
  return config.ui.open<drawClass>(params);
}

drawClass::drawClass(Config& config, const CanvasParams& params)
    : Screen(config, params.group),
      ids_(toolIdsIn(catalogue())),
      area_(drawingArea(config, params, {screenWidth(), screenHeight()})),
      turnBased_(params.turnBased),
      captureWidth_(params.strokeWidth),
      onSaved_(params.onSaved),
      paintColor_(params.paintColor),
      isActive_(params.isActive) {
  // This puts the group's origin in the middle of the drawing area, which is the origin that event
  // coordinates are measured from.
  group_.setPosition(area_.centre());
  backGround_ = newRect(group_, {.size = area_.size()});
  backGround_.setName("canvas");
  backGround_.onTouch(bound(&drawClass::onTouch));
  listen(config.engine.runtime().enterFrame, &drawClass::onFrame);
  setBackGround(params.canvasColor);
  ink_ = std::make_unique<canvas::Ink>(group_, area_.size(),
                                       config.engine.assets().bitmap(canvas::kStampImage));
}

drawClass::~drawClass() = default;

void drawClass::enableDraw() {
  // The frame which enables drawing is painted after it, and the paint of a whole new screen takes
  // a while: the canvas is on the screen only when the next frame begins.
  framesUntilShown_ = 2;
  isActive_ = true;
}

// After `enableDraw` the first frame lowers the count to 1 and the second to 0. If that second
// frame begins at 1016, the canvas settles until 1316.
void drawClass::onFrame(double now) {
  if (framesUntilShown_ > 0 && --framesUntilShown_ == 0) settledAt_ = now + kSettleTime;
}

bool drawClass::isSettling() const {
  return framesUntilShown_ > 0 || config_.engine.runtime().now() < settledAt_;
}

void drawClass::onClose() {
  ink_.reset();
  Screen::onClose();
}

bool drawClass::onTouch(const TouchEvent& touch) {
  const Point at = backGround_.contentToLocal(touch.at);
  if (touch.began()) return touchBegan(at);
  // Without a stroke that began here, moves and ends are left unhandled. This also covers a finger
  // that came down while drawing was disabled.
  if (!lastSent_) return false;
  // The distance is measured from the last point sent and not from the last touch, so a slow
  // finger's small moves add up until one is sent.
  if (!touch.moved()) {
    touchEnded(at);
  } else if ((at - *lastSent_).length() >= captureWidth_ * canvas::kCrayonSeparation) {
    touchMoved(at);
  }
  return true;
}

bool drawClass::touchBegan(Point at) {
  // Clears what an earlier touch may have left, even when drawing is disabled, so that its later
  // moves cannot be taken for this finger's.
  lastSent_.reset();
  heldBack_ = false;
  if (!isActive_) return false;
  if (isFillColor()) {
    // A fill is a tap, which cannot show what it was meant for while the canvas settles.
    if (!isSettling()) sendStrokeEvent({.b = true});
    return true;
  }
  backGround_.captureTouch();
  lastSent_ = at;
  // The place is remembered although nothing is sent yet, because `touchMoved` may still have to
  // start the stroke there.
  heldBack_ = isSettling();
  if (!heldBack_) sendStrokeEvent({.b = true, .at = wholeOf(at)});
  return true;
}

void drawClass::touchMoved(Point at) {
  // This must come before `lastSent_` is overwritten: a finger held back at (10, 10) that moves to
  // (40, 10) sends a begin at the first point and then a move to the second.
  if (std::exchange(heldBack_, false)) sendStrokeEvent({.b = true, .at = wholeOf(*lastSent_)});
  lastSent_ = at;
  sendStrokeEvent({.m = true, .at = wholeOf(at)});
}

void drawClass::touchEnded(Point at) {
  backGround_.releaseTouch();
  lastSent_.reset();
  // A finger that was held back and never moved far enough has sent no begin, so it sends no end
  // either.
  if (!std::exchange(heldBack_, false)) sendStrokeEvent({.e = true, .at = wholeOf(at)});
}

void drawClass::sendStrokeEvent(const DrawEvent& event) {
  // The event is painted below with the same floored coordinates that are sent, so the drawer sees
  // what the others are given.
  networker().notify(routes::draw, toJson(event, turnBased_));
  sent.emit(event);
  if (event.b) drawBeganPhase(event);
  if (event.m) drawMovedPhase(event);
  if (event.e) drawEndedPhase(event);
}

// The id is tried as a tool, then as a colour pack. The size chooser's id changes nothing but the
// eraser flag, and any other id, or none, gives the pen.
void drawClass::setBrush(const DrawEvent& event) {
  erazorON_ = false;
  const std::string id = event.bh.value_or("");
  if (const auto tool = ids_.bid.toolWith(id)) {
    tool_ = *tool;
    if (const auto index = widthIndexOf(tool_)) setSize(*index);
  } else if (const auto pack = ids_.bid.packWith(id)) {
    const auto colour = packColour(*pack, event.c.value_or(0));
    if (colour) setPaintColor(*colour);
    // With the fill tool in hand, choosing a colour repaints the background at once, without a
    // tap.
    if (colour && isFillColor()) setBackGround(*colour);
  } else if (id != ids_.bid.SIZECHOOSER_BRUSH_ID) {
    tool_ = Tool::pen;
  }
}

void drawClass::setDefaultBrush() { setBrush({.bh = ids_.bid.PENCIL_BRUSH_ID}); }

void drawClass::setDefaultColor() {
  setBrush({.bh = ids_.bid.ofPack(kDefaultPack), .c = kDefaultColour});
}

// Erasing is drawing in white with the pen. `paintColor_` is left as it was, so the colour is back
// as soon as `setBrush` clears the flag; the earlier tool is not remembered.
void drawClass::setErazor(std::optional<int> size) {
  tool_ = Tool::pen;
  setSize(widthIndexOfEraser(size));
  erazorON_ = true;
}

// An index without an entry in the table leaves the width unchanged.
void drawClass::setSize(int index) { strokeWidth_ = widthAt(index).value_or(strokeWidth_); }

void drawClass::setBackGround(Color color) {
  backGroundColor_ = color.withAlpha(1);
  backGround_.setFill(backGroundColor_);
}

// Without `from` the mark starts and ends at the same point, which is how a stroke begins.
canvas::Mark drawClass::markTo(Point to, std::optional<Point> from) const {
  return {.tool = tool_,
          .width = strokeWidth_,
          .color = erazorON_ ? kWhite : paintColor_,
          .from = from.value_or(to),
          .to = to};
}

void drawClass::drawBeganPhase(const DrawEvent& event) {
  // This comes before the check for a place, because a fill carries none and would otherwise be
  // dropped.
  if (isFillColor()) return setBackGround(paintColor_);
  if (!ink_ || !event.at) return;
  ink_->beginStroke(markTo(*event.at));
  lastRendered_ = event.at;
}

void drawClass::drawMovedPhase(const DrawEvent& event) {
  if (!ink_ || !event.at) return;
  ink_->continueStroke(markTo(*event.at, lastRendered_));
  lastRendered_ = event.at;
}

void drawClass::drawEndedPhase(const DrawEvent& event) {
  if (!ink_ || !event.at) return;
  // The closing mark is a single point, not a line from `lastRendered_`. The reset keeps a later
  // move from being joined to this stroke.
  ink_->continueStroke(markTo(*event.at));
  lastRendered_.reset();
}

void drawClass::undo() {
  if (ink_) ink_->undo();
}

void drawClass::removeAllTheDrawing() {
  if (ink_) ink_->clear();
}

void drawClass::resetCanvas() {
  removeAllTheDrawing();
  setBackGround(kBlankCanvas);
}

std::shared_ptr<Bitmap> drawClass::picture() const {
  return ink_ ? ink_->pictureOn(backGroundColor_) : nullptr;
}

void drawClass::saveDrawing() {
  // `picture()` is null once the canvas has been released, and the write below dereferences it.
  if (!isOpen()) return;
  const int number = profile().getPicCount();
  const std::string name = savedDrawingName(number);
  // The count goes up only after a successful write, so a failed save leaves its number to the
  // next one. With a count of 3, the picture is named for 3 and the count becomes 4.
  if (!config_.engine.documents().write(name, picture()->encodePng())) return;
  profile().setPicCount(number + 1);
  if (onSaved_) onSaved_(name);
}

}  // namespace quibbel
