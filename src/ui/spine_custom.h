// Plays a skeleton in a group of its own, driven by the frame event.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/screen.h"

namespace quibbel {

class AnimationState;
class Skeleton;

struct spineParams {
  /// The top level of the stage unless given.
  std::optional<Group> MainGroup;
  /// The base name of the skeleton's files, and their folder with its closing slash.
  std::string name;
  std::string filePath;
  Point at;
  double scale = 1;
  /// Divides the clock: 2 plays at half speed.
  double speed = 1;
  bool flipx = false;
  /// True stands the skeleton upright on the screen, whose y grows downwards.
  bool flipy = true;
  std::string skin;
};

struct AnimationParams {
  std::string animation;
  bool loop = false;
  /// Has no effect: the animation starts at once.
  double delay = 0;
  /// Runs at the end of every pass, also of later animations, until another one replaces it.
  Callback onComplete;
};

/// A missing file, skin or animation is an exception.
class spineCustom : public Screen {
 public:
  static std::shared_ptr<spineCustom> new_(Config& config, const spineParams& params);
  spineCustom(Config& config, const spineParams& params);
  ~spineCustom() override;

  /// Starts drawing. The first step is the whole time since the app started, so an animation that
  /// is set before it is over at once; the effects use that to skip their idle animations.
  void updateWorld();
  void playAnimation(const AnimationParams& params);
  void destroySpine() { close(); }

  /// The skeleton's own group, whose position and size others lay out by.
  Group skeletonGroup() const;
  Group getGroup() const { return skeletonGroup(); }
  Point getGroupXY() const { return skeletonGroup().position(); }
  std::pair<Skeleton&, AnimationState&> getTheSkeleton() const;
  /// The name of the animation that was set last.
  const std::string& animation() const;

 private:
  struct Player;

  void update(double milliseconds);

  std::unique_ptr<Player> player_;
  double speed_;
  double lastUpdate_ = 0;
};

}  // namespace quibbel
