/*
 * Moves the properties of display objects a step further at each frame event. `to` adds a
 * `Running` to the list, and `advance` lets each one work out its share of the way and apply it to
 * its tracks. One that has ended is marked `over` and leaves the list only after the walk over a
 * frame. Callbacks run inside these walks and may start or cancel transitions, so the walks go
 * over copies of the list.
 */
#include "engine/scene/transitions.h"

#include <cmath>
#include <utility>

#include "engine/time/runtime.h"

namespace quibbel {
namespace {

// Sums of thirtieths of a second miss a round duration by a hair.
constexpr double kTolerance = 1e-3;

// The way of one property, which `apply` sets.
struct Track {
  void (*apply)(const DisplayObject& target, double value);
  double from;
  double to;
};

std::vector<Track> tracksOf(const DisplayObject& target, const TransitionParams& params) {
  std::vector<Track> tracks;
  const auto add = [&](std::optional<double> to, double (DisplayObject::*read)() const,
                       decltype(Track::apply) apply) {
    if (to) tracks.push_back({apply, (target.*read)(), *to});
  };
  using Object = DisplayObject;
  add(params.x, &Object::x, [](auto& object, double x) { object.setX(x); });
  add(params.y, &Object::y, [](auto& object, double y) { object.setY(y); });
  add(params.alpha, &Object::alpha, [](auto& object, double alpha) { object.setAlpha(alpha); });
  // A scale for one axis wins over the common one: `scale` 2 with `xScale` 3 ends at 3 by 2. Each
  // track passes the other axis on as it finds it.
  add(params.xScale ? params.xScale : params.scale, &Object::xScale,
      [](auto& object, double scale) { object.setScale(scale, object.yScale()); });
  add(params.yScale ? params.yScale : params.scale, &Object::yScale,
      [](auto& object, double scale) { object.setScale(object.xScale(), scale); });
  add(params.rotation, &Object::rotation,
      [](auto& object, double degrees) { object.setRotation(degrees); });
  add(params.width, &Object::width, [](auto& object, double width) { object.setWidth(width); });
  add(params.height, &Object::height,
      [](auto& object, double height) { object.setHeight(height); });
  return tracks;
}

}  // namespace

struct Transitions::Running : Subscription::State {
  DisplayObject target;
  TransitionParams params;
  double start = 0;
  // Empty until the delay is over, so that the way starts from the values the target has then, not
  // from those at the call of `to`.
  std::optional<std::vector<Track>> tracks;
  /// Whether it has had its last callback. Cancelling through the handle only clears `active`.
  bool over = false;

  void end(const Callback& callback) {
    active = false;
    // The exchange lets at most one of `onComplete` and `onCancel` run, and only while there is a
    // target.
    if (!std::exchange(over, true) && target) callIfSet(callback);
  }

  void advance(double now) {
    // A transition cancelled through its handle gets its `onCancel` here, at the next frame.
    if (!active || !target) return end(params.onCancel);
    const double elapsed = now - start;
    if (elapsed < -kTolerance) return;
    if (!tracks) tracks = tracksOf(target, params);

    const double rounds = params.time > 0 ? (elapsed + kTolerance) / params.time : 1;
    // A time of 0 or less is done at once, and iterations of 0 or less go on until cancelled. With
    // a time of 300 and 2 iterations, 450 elapsed makes 1.5 rounds and a share of 0.5 before
    // easing; at 600 the share is 1, not the 0 of a third round.
    const bool done = !(params.time > 0) || (params.iterations > 0 && rounds >= params.iterations);
    const double share = ease(params.easing, done ? 1 : elapsed / params.time - std::floor(rounds));
    for (const Track& track : *tracks) track.apply(target, std::lerp(track.from, track.to, share));
    if (params.onProgress) params.onProgress(share);
    // `onProgress` may have cancelled the transition through its handle, which then must not count
    // as complete.
    if (done) end(active ? params.onComplete : params.onCancel);
  }
};

Transitions::Transitions(Runtime& runtime)
    : runtime_(runtime), frames_(runtime.enterFrame.listen([this](double now) { advance(now); })) {}

// The listener holds `this`, so it must not outlive the object.
Transitions::~Transitions() { frames_.cancel(); }

Transition Transitions::to(const DisplayObject& target, TransitionParams params) {
  if (!target) return {};
  const auto transition = std::make_shared<Running>();
  transition->target = target;
  transition->start = runtime_.now() + (params.delay > 0 ? params.delay : 0);
  transition->params = std::move(params);
  running_.push_back(transition);
  return Transition(transition);
}

void Transitions::cancel(const DisplayObject& target) {
  cancelWhere([&](const Running& transition) { return transition.target == target; });
}

void Transitions::cancel(std::string_view tag) {
  // Without the test for an empty tag, cancelling by one would end every transition that has no
  // tag.
  cancelWhere(
      [&](const Running& transition) { return !tag.empty() && transition.params.tag == tag; });
}

void Transitions::cancelAll() {
  cancelWhere([](const Running& transition) { return !transition.params.spared; });
}

void Transitions::clear() {
  // Ends the spared ones too, and without any callback.
  for (const auto& transition : std::exchange(running_, {})) transition->end({});
}

void Transitions::cancelWhere(const std::function<bool(const Running&)>& chosen) {
  for (const auto& transition : std::vector(running_)) {
    // The callback of one cancelled earlier in this walk may have ended this one already.
    if (transition->over || !chosen(*transition)) continue;
    runtime_.dispatch([&] { transition->end(transition->params.onCancel); });
  }
}

void Transitions::advance(double now) {
  // The copy also keeps ended transitions, and what they hold, alive until the list is in order.
  const auto current = running_;
  for (const auto& transition : current) {
    runtime_.dispatch([&] { transition->advance(now); });
  }
  // Goes by `over`, not `active`: one cancelled through its handle after its turn must stay for
  // its `onCancel` at the next frame.
  std::erase_if(running_, [](const auto& transition) { return transition->over; });
}

}  // namespace quibbel
