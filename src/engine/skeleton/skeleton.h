// A skeleton on the stage: a group for each bone, moved to whatever pose it is given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/image.h"
#include "engine/skeleton/skeleton_data.h"

namespace quibbel {

class Assets;

/// Reads `name`.atlas, the page that it names and `name`.json from `folder`, which ends with a
/// slash. Throws when one of them is missing or broken.
std::shared_ptr<const SkeletonData> loadSkeleton(Assets& assets, const std::string& folder,
                                                 const std::string& name);

class Skeleton {
 public:
  /// Shows nothing until the first `draw`. A negative scale flips.
  Skeleton(std::shared_ptr<const SkeletonData> data, const Group& parent, Point scale = {1, 1});

  const Group& group() const { return group_; }
  /// Throws when the skeleton has no such skin.
  void setSkin(const std::string& name);
  void draw(const Pose& pose);

 private:
  struct BoneView {
    Group group;
    Image image;
    std::optional<int> frame;
  };

  void showImage(const SkeletonData::Bone& bone, BoneView& view, std::optional<int> frame) const;

  std::shared_ptr<const SkeletonData> data_;
  Group group_;
  std::vector<BoneView> views_;
  SkeletonData::Skin skin_;
};

}  // namespace quibbel
