// A skeleton as its file describes it: a tree of bones that carry pictures, and the keyframed
// animations that move them. assets/skeletons/README.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/bitmap.h"
#include "engine/scene/transitions.h"

namespace quibbel {

class Json;

/// Where one bone stands in its parent, and what it shows.
struct BonePose {
  double x = 0;
  double y = 0;
  double rotation = 0;
  double scale = 1;
  double xScale = 1;
  double yScale = 1;
  double alpha = 1;
  /// A frame of the skeleton's sheet.
  std::optional<int> image;
};

/// A pose for each bone, in the bones' order.
using Pose = std::vector<BonePose>;

/// The pose `share` of the way from `from` to `to`. Pictures change at once.
Pose blend(const Pose& from, Pose to, double share);

struct SkeletonData {
  /// The copies of a bone share its name, and so its keyframes.
  struct Bone {
    std::string name;
    std::optional<int> parent;
    BonePose setup;
    Point anchor = kAnchorCentre;
    Color tint = kWhite;
    /// A copy's path is turned about its parent by `turn` degrees and runs `lag` seconds late.
    double turn = 0;
    double lag = 0;
    /// Keeps the copy's picture from turning with its path.
    bool upright = false;
  };

  struct Key {
    double time = 0;
    double value = 0;
    /// The way from the key before to this one.
    Easing easing = Easing::linear;
  };

  struct BoneTracks {
    std::vector<std::pair<double BonePose::*, std::vector<Key>>> properties;
    std::optional<int> image;
  };

  struct Animation {
    double duration = 0;
    std::map<std::string, BoneTracks> bones;
  };

  /// The pictures that a skin puts on bones, by the bones' names.
  using Skin = std::map<std::string, int>;

  /// Throws when `source` is not a skeleton, or names a bone, picture or easing that is not there.
  static SkeletonData read(const Json& source, std::shared_ptr<const ImageSheet> sheet);

  /// The pose `time` seconds into `animation`. In a loop, lagging copies wrap around.
  Pose poseAt(const Animation& animation, double time, bool loop) const;

  std::shared_ptr<const ImageSheet> sheet;
  /// The room that the skeleton takes at rest, around its origin.
  Size size;
  /// Parents come before their children, and later bones lie in front.
  std::vector<Bone> bones;
  std::map<std::string, Skin> skins;
  std::map<std::string, Animation> animations;
};

}  // namespace quibbel
