// Moves the properties of display objects to new values over time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/display_object.h"
#include "engine/time/signal.h"

namespace quibbel {

class Runtime;

enum class Easing {
  linear,
  inQuad,
  outQuad,
  inOutQuad,
  inCubic,
  outCubic,
  inOutCubic,
  outQuart,
  outQuint,
  inSine,
  outSine,
  inOutSine,
  inExpo,
  outExpo,
  inOutExpo,
  outCirc,
  inBack,
  outBack,
  inOutBack,
  outElastic,
  outBounce,
  /// There and back again, for a pulse.
  continuousLoop,
};

/// The eased share of the way at `progress`, from 0 to 1.
double ease(Easing easing, double progress);

struct TransitionParams {
  /// Milliseconds. The start values are read when the delay is over.
  double time = 500;
  double delay = 0;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> alpha;
  /// Both scales at once.
  std::optional<double> scale;
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> rotation;
  std::optional<double> width;
  std::optional<double> height;
  Easing easing = Easing::linear;
  /// 0 repeats for ever.
  int iterations = 1;
  std::string tag;
  /// For the engine's own motion, which `cancelAll` must not stop.
  bool spared = false;
  /// Gets the eased progress in every frame, to move what is not a property above.
  std::function<void(double)> onProgress;
  Callback onComplete;
  Callback onCancel;
};

using Transition = Subscription;

/// A transition whose target is removed ends without calling back. One that is cancelled through
/// its handle stops at once, and calls `onCancel` in the next frame.
class Transitions {
 public:
  explicit Transitions(Runtime& runtime);
  ~Transitions();

  Transition to(const DisplayObject& target, TransitionParams params);
  void cancel(const DisplayObject& target);
  void cancel(std::string_view tag);
  /// Spares the fades between scenes and the motion of the engine's own widgets.
  void cancelAll();
  /// Drops every transition without calling back.
  void clear();

 private:
  struct Running;

  void cancelWhere(const std::function<bool(const Running&)>& chosen);
  void advance(double now);

  Runtime& runtime_;
  Subscription frames_;
  std::vector<std::shared_ptr<Running>> running_;
};

}  // namespace quibbel
