/*
 * Keeps a clock for the current animation and works out the pose from it on demand: `setAnimation`
 * freezes the pose on show and restarts the clock, `update` moves it, and `pose` blends away from
 * the frozen pose.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>
#include <stdexcept>

namespace quibbel {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data, double defaultMix)
    : data_(std::move(data)), mixDuration_(defaultMix) {}

void AnimationState::setAnimation(const std::string& name, bool loop) {
  const auto next = data_->animations.find(name);
  if (next == data_->animations.end()) {
    throw std::runtime_error("The skeleton has no animation \"" + name + '"');
  }
  // An animation that never got to run has shown nothing to fade from.
  if (!name_.empty() && time_ > 0) mixFrom_ = pose();
  name_ = name;
  animation_ = next->second;
  loop_ = loop;
  time_ = 0;
  completedPasses_ = 0;
}

void AnimationState::update(double seconds) {
  if (name_.empty()) return;
  time_ += seconds;
  const bool repeats = loop_ && animation_.duration > 0;
  const double passes =
      repeats ? std::floor(time_ / animation_.duration) : (time_ >= animation_.duration ? 1 : 0);
  // The new count is stored before the call, since `onComplete` may set the next animation, which
  // resets it to 0.
  if (passes > std::exchange(completedPasses_, passes)) callIfSet(onComplete);
}

Pose AnimationState::pose() const {
  Pose current = data_->poseAt(animation_, time_, loop_);
  if (time_ >= mixDuration_) return current;
  return blend(mixFrom_, std::move(current), time_ / mixDuration_);
}

}  // namespace quibbel
