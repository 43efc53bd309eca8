/*
 * Scrolls a group of content inside a fixed frame, driven by touches, wheel notches, scrollTo
 * calls and the frame clock. The Scroller is attached to the frame's node and the ScrollView
 * handle looks it up on each call; without one the handle answers zero or an empty group, or does
 * nothing. Input handlers set up a drag, a glide to a target or a coasting speed, and advance
 * carries on whichever is active at each frame. The offset changes only in place, which keeps
 * content and bar in step.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/shape.h"
#include "engine/scene/transitions.h"
#include "engine/time/owner.h"

namespace quibbel {
namespace {

using Kind = ScrollEvent::Kind;

// Lengths are content units, times milliseconds, and speeds units to the millisecond.
constexpr double kDragThreshold = 24;
// Beyond an end the content follows at this share, so a pull of 100 units past it shows as 40.
constexpr double kGiveBeyondEnd = 0.4;
constexpr double kFlickWindow = 100;
constexpr double kTopSpeed = 8;
constexpr double kRestingSpeed = 0.02;
// A touch on a list that moves faster than this stops it, and presses nothing.
constexpr double kCatchingSpeed = 0.3;
// Coasting speed falls to 1/e of itself in this time, so a flick of 2 units to the millisecond
// runs on for about 650 units.
constexpr double kCoastingDecay = 325;
constexpr double kSpringBackTime = 280;
constexpr double kWheelStep = 180;
constexpr double kWheelTime = 140;

constexpr double kBarThickness = 10;
constexpr double kBarInset = 10;
constexpr double kShortestBar = 80;
constexpr Color kBarColor = Color::hex(0xB9AEE8).withAlpha(0.7);

class Scroller : public Owner {
 public:
  Scroller(Runtime& runtime, const Group& frame, const ScrollViewParams& params)
      : Owner(runtime), params_(params), frame_(frame) {
    newHitArea(frame, {}, params.size);
    content_ = newGroup(frame);
    if (params.showScrollBar) {
      bar_ = newRect(frame, {.fill = kBarColor, .cornerRadius = kBarThickness / 2});
    }
    place(0);
    frame.swallowTouches();
    frame.node()->listeners.watch = bound(&Scroller::watch);
    frame.node()->listeners.wheel = bound(&Scroller::wheel);
    frame.onRemoved(bound([this] { close(); }));
    listen(runtime.enterFrame, &Scroller::advance);
  }

  Group content() const { return content_; }
  double offset() const { return offset_; }
  void setLength(std::optional<double> length) { length_ = length; }
  void setLocked(bool locked) { locked_ = locked; }

  // Taking off the content's position keeps the result the same wherever the view is scrolled to.
  double length() const {
    if (length_) return *length_;
    if (content_.numChildren() == 0) return 0;
    const Rect box = content_.bounds();
    return std::max(0.0, along(Point{box.right(), box.bottom()} - content_.position()));
  }

  // Never negative, so content that fits cannot scroll. Content of 1000 with paddings of 20 and 30
  // in a view of 800 gives 250.
  double maxOffset() const {
    return std::max(0.0, params_.startPadding + length() + params_.endPadding - viewLength());
  }

  // stop drops a running glide along with its onComplete, uncalled, and clears pinned_, which is
  // therefore set after it. A finger that is still down loses its hold, and its further moves are
  // ignored.
  void scrollTo(double offset, double time, Callback onComplete) {
    stop();
    touch_.reset();
    pinned_ = offset != clamped(offset);
    if (time > 0) return glideTo(offset, time, std::move(onComplete));
    place(offset);
    callIfSet(onComplete);
  }

 private:
  struct Sample {
    double time = 0;
    double finger = 0;
  };

  struct Touch {
    bool dragging = false;
    /// The finger's place plus the offset, which a drag keeps constant.
    double grip = 0;
    // The end that the latest move went beyond, kept so that staying there is not reported again.
    std::optional<Kind> limit;
    std::deque<Sample> samples;
  };

  struct Glide {
    double from = 0;
    double to = 0;
    double start = 0;
    double time = 0;
    Callback onComplete;
  };

  bool isVertical() const { return params_.axis == ScrollAxis::vertical; }
  double along(Point point) const { return isVertical() ? point.y : point.x; }
  double across(Point point) const { return isVertical() ? point.x : point.y; }
  Point pointAt(double along, double across) const {
    return isVertical() ? Point{across, along} : Point{along, across};
  }
  Point extent() const { return {params_.size.width, params_.size.height}; }
  double viewLength() const { return along(extent()); }
  double clamped(double offset) const { return std::clamp(offset, 0.0, maxOffset()); }

  std::optional<Kind> limitPassedBy(double offset) const {
    if (offset == clamped(offset)) return std::nullopt;
    return offset < 0 ? Kind::startLimit : Kind::endLimit;
  }

  void report(std::optional<Kind> kind) const {
    if (kind && isOpen()) callIfSet(params_.onScroll, ScrollEvent{*kind});
  }

  void place(double offset) {
    offset_ = offset;
    content_.setPosition(extent() * -0.5 + pointAt(params_.startPadding - offset, 0));
    placeBar();
  }

  // The bar is to its track as the view is to the whole length. With a view of 820 and a range of
  // 820 the track is 800 and the bar 400, and its centre travels from -200 to 200. The offset is
  // clamped so that the bar stays on its track during a pull beyond an end.
  void placeBar() const {
    if (!bar_) return;
    const double range = maxOffset();
    bar_.setVisible(range > 0);
    if (range <= 0) return;
    const double track = viewLength() - 2 * kBarInset;
    const double length = std::max(kShortestBar, track * viewLength() / (viewLength() + range));
    const Point size = pointAt(length, kBarThickness);
    bar_.setSize({size.x, size.y});
    bar_.setPosition(pointAt((track - length) * (clamped(offset_) / range - 0.5),
                             across(extent()) / 2 - kBarInset));
  }

  void stop() {
    glide_.reset();
    speed_ = 0;
    pinned_ = false;
  }

  // The time must be above zero, because advanceGlide divides by it.
  void glideTo(double offset, double time, Callback onComplete = {}) {
    glide_ = Glide{offset_, offset, runtime_.now(), time, std::move(onComplete)};
  }

  // The flick is worked out before the touch is dropped, since the samples go with it. A drag
  // released beyond an end gets no speed, and advance then springs it back.
  bool watch(const TouchEvent& event) {
    if (event.began()) return touchDown(event);
    if (!touch_) return false;
    if (event.moved()) return touchMove(event);
    const bool dragged = touch_->dragging;
    if (dragged && event.ended() && offset_ == clamped(offset_)) speed_ = flickSpeed();
    touch_.reset();
    report(Kind::ended);
    return dragged;
  }

  // Coasting stops under any touch, but only a fast list turns the touch into a drag at once. A
  // glide runs on until a drag begins.
  bool touchDown(const TouchEvent& event) {
    touch_.reset();
    if (locked_) return false;
    const bool caught = std::abs(speed_) > kCatchingSpeed;
    speed_ = 0;
    touch_ = Touch();
    if (caught) startDrag(event);
    report(Kind::began);
    return caught;
  }

  // Undoes the damping beyond an end, so that the content does not jump when grabbed there. With
  // an end at 500 and the offset at 540, the undamped offset is 600, which touchMove turns back
  // into 540.
  void startDrag(const TouchEvent& event) {
    stop();
    const double inside = clamped(offset_);
    touch_->dragging = true;
    touch_->grip = fingerAt(event) + inside + (offset_ - inside) / kGiveBeyondEnd;
  }

  double fingerAt(const TouchEvent& event) const { return along(frame_.contentToLocal(event.at)); }

  // A move along the axis needs 24 units and must be at least as long as the move across it. A
  // view locked in the middle of a drag keeps the touch but stays still.
  bool touchMove(const TouchEvent& event) {
    if (locked_) return touch_->dragging;
    if (!touch_->dragging) {
      const Point way = event.at - event.start;
      if (std::abs(along(way)) < std::max(kDragThreshold, std::abs(across(way)))) return false;
      // The content follows from where the threshold was passed, however long the first step is.
      startDrag({.at = event.start + pointAt(std::copysign(kDragThreshold, along(way)), 0)});
    }
    const double finger = fingerAt(event);
    const double wanted = touch_->grip - finger;
    const double inside = clamped(wanted);
    // Exchanged before the reports, because a listener may call scrollTo, which empties touch_.
    const auto limit = limitPassedBy(wanted);
    const bool newLimit = std::exchange(touch_->limit, limit) != limit;
    touch_->samples.push_back({runtime_.now(), finger});
    place(inside + (wanted - inside) * kGiveBeyondEnd);
    report(Kind::moved);
    if (newLimit) report(limit);
    return true;
  }

  // The offset grows as the finger's coordinate falls, hence first minus last: from 400 to 300 in
  // 50 ms gives 2. A finger held still for longer than the window leaves no samples and so no
  // flick.
  double flickSpeed() {
    auto& samples = touch_->samples;
    const double now = runtime_.now();
    std::erase_if(samples, [&](const Sample& sample) { return now - sample.time > kFlickWindow; });
    if (samples.empty() || now <= samples.front().time) return 0;
    const double way = samples.front().finger - samples.back().finger;
    return std::clamp(way / (now - samples.front().time), -kTopSpeed, kTopSpeed);
  }

  bool wheel(Point notches) {
    // Most mice have one wheel, so a row takes it too unless a list around the row needs it.
    const double turn =
        isVertical() || (notches.x == 0 && !liesInLongList()) ? -notches.y : notches.x;
    if (locked_ || touch_ || turn == 0) return false;
    // Counts from the target of a running glide, so quick notches add up: two from 0 aim at 360,
    // not at 180 plus wherever the first had got to. It must be read before stop clears the glide.
    const double wanted = clamped(glide_ ? glide_->to : offset_) + turn * kWheelStep;
    stop();
    glideTo(clamped(wanted), kWheelTime);
    report(Kind::moved);
    report(limitPassedBy(wanted));
    return true;
  }

  bool liesInLongList() const {
    for (Group group = frame_.parent(); group; group = group.parent()) {
      const auto outer = group.node()->attached<Scroller>();
      if (outer && outer->isVertical() && outer->maxOffset() > 0) return true;
    }
    return false;
  }

  // The order matters: a drag outranks a glide, a glide outranks coasting, and springing back
  // waits until all are over. Zero is tested first because it is in range for any length, which
  // spares measuring the content.
  void advance(double now) {
    if (touch_ && touch_->dragging) return;
    if (glide_) {
      advanceGlide(now);
    } else if (speed_ != 0) {
      coast();
    } else if (offset_ != 0 && !pinned_ && offset_ != clamped(offset_)) {
      // It was pulled beyond an end, or the content has shrunk.
      glideTo(clamped(offset_), kSpringBackTime);
    } else {
      placeBar();
    }
  }

  void advanceGlide(double now) {
    const double progress = std::min(1.0, (now - glide_->start) / glide_->time);
    place(std::lerp(glide_->from, glide_->to, ease(Easing::outCubic, progress)));
    // The glide is emptied before its callback runs, so a new glide started from there is not
    // wiped out.
    if (progress >= 1) callIfSet(std::exchange(glide_, std::nullopt)->onComplete);
  }

  // Moves by a fixed frame time, not by the time elapsed. Running past an end ends the coasting
  // there, with the overshoot damped, and the next advance begins the spring back.
  void coast() {
    const double wanted = offset_ + speed_ * kFrameTime;
    const auto limit = limitPassedBy(wanted);
    speed_ *= std::exp(-kFrameTime / kCoastingDecay);
    if (limit || std::abs(speed_) < kRestingSpeed) speed_ = 0;
    place(std::lerp(clamped(wanted), wanted, kGiveBeyondEnd));
    report(limit);
  }

  ScrollViewParams params_;
  Group frame_;
  Group content_;
  Shape bar_;
  std::optional<double> length_;
  double offset_ = 0;
  double speed_ = 0;
  bool locked_ = false;
  /// Whether the offset was put beyond an end on purpose, and so does not spring back.
  bool pinned_ = false;
  std::optional<Touch> touch_;
  std::optional<Glide> glide_;
};

std::shared_ptr<Scroller> scrollerOf(const ScrollView& view) {
  const auto node = view.node();
  return node ? node->attached<Scroller>() : nullptr;
}

}  // namespace

Group ScrollView::content() const {
  const auto scroller = scrollerOf(*this);
  return scroller ? scroller->content() : Group();
}

double ScrollView::scrollLength() const {
  const auto scroller = scrollerOf(*this);
  return scroller ? scroller->length() : 0;
}

void ScrollView::setScrollLength(std::optional<double> length) const {
  if (const auto scroller = scrollerOf(*this)) scroller->setLength(length);
}

double ScrollView::offset() const {
  const auto scroller = scrollerOf(*this);
  return scroller ? scroller->offset() : 0;
}

double ScrollView::maxOffset() const {
  const auto scroller = scrollerOf(*this);
  return scroller ? scroller->maxOffset() : 0;
}

void ScrollView::scrollTo(double offset, double time, Callback onComplete) const {
  if (const auto scroller = scrollerOf(*this)) {
    scroller->scrollTo(offset, time, std::move(onComplete));
  }
}

void ScrollView::setLocked(bool locked) const {
  if (const auto scroller = scrollerOf(*this)) scroller->setLocked(locked);
}

// An empty frame yields an empty view. Otherwise the node holds the Scroller, where scrollerOf
// finds it.
ScrollView newScrollView(Engine& engine, const Group& parent, const ScrollViewParams& params) {
  const Group frame = newContainer(parent, params.at, params.size);
  if (!frame) return {};
  frame.node()->attach(std::make_shared<Scroller>(engine.runtime(), frame, params));
  return ScrollView(frame.node());
}

}  // namespace quibbel
