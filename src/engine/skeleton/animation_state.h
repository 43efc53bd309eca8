// Plays one animation of a skeleton at a time, and fades from each to the next.
#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/skeleton/skeleton_data.h"

namespace quibbel {

class AnimationState {
 public:
  /// A change of animation cross-fades for `defaultMix` seconds.
  AnimationState(std::shared_ptr<const SkeletonData> data, double defaultMix);

  /// Throws when the skeleton has no such animation.
  void setAnimation(const std::string& name, bool loop);
  /// The name of the animation that was set last.
  const std::string& animation() const { return name_; }
  /// Moves time on, and calls `onComplete` when that reaches the end of a pass.
  void update(double seconds);
  Pose pose() const;

  /// May set the next animation.
  Callback onComplete;

 private:
  std::shared_ptr<const SkeletonData> data_;
  double mixDuration_;
  std::string name_;
  SkeletonData::Animation animation_;
  bool loop_ = false;
  double time_ = 0;
  double completedPasses_ = 0;
  /// What the last animation left behind; empty when there is nothing to fade from.
  Pose mixFrom_;
};

}  // namespace quibbel
