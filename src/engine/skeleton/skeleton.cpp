/*
 * Turns skeleton data into display objects and moves them. `loadSkeleton` builds shared, constant
 * data from the files, and the constructor makes one group for each bone, nested as the bones are.
 * `draw` then applies a pose by index, so `views_`, the data's bones and the pose have to keep the
 * same order and length. A skin only overrides which frame `showImage` gets.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/assets.h"
#include "engine/base/json.h"
#include "engine/scene/shape.h"
#include "engine/scene/sheet_data.h"

namespace quibbel {
namespace {

Point turned(Point point, double degrees) {
  const double angle = degrees * std::numbers::pi / 180;
  return {point.x * std::cos(angle) - point.y * std::sin(angle),
          point.x * std::sin(angle) + point.y * std::cos(angle)};
}

}  // namespace

std::shared_ptr<const SkeletonData> loadSkeleton(Assets& assets, const std::string& folder,
                                                 const std::string& name) {
  const Json atlas = readJsonAsset(assets, folder + name + ".atlas");
  auto page = assets.bitmap(folder + atlas["image"].asString());
  if (!page) throw std::runtime_error("Cannot read the skeleton " + folder + name);
  auto sheet = std::make_shared<ImageSheet>(std::move(page), readSheetFrames(atlas));
  return std::make_shared<SkeletonData>(
      SkeletonData::read(readJsonAsset(assets, folder + name + ".json"), std::move(sheet)));
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, const Group& parent, Point scale)
    : data_(std::move(data)), group_(newGroup(parent)) {
  const Group root = newGroup(group_);
  root.setScale(scale.x, scale.y);
  // This gives the group a size that others can lay out by, before and between the poses.
  newRect(root, {.size = data_->size, .fill = kTransparent});
  // A parent is already in `views_` when its child asks for it, because `readBone` accepts only
  // bones read earlier as parents.
  for (const SkeletonData::Bone& bone : data_->bones) {
    views_.push_back({.group = newGroup(bone.parent ? views_[*bone.parent].group : root)});
  }
}

void Skeleton::setSkin(const std::string& name) {
  const auto skin = data_->skins.find(name);
  if (skin == data_->skins.end()) {
    throw std::runtime_error("The skeleton has no skin \"" + name + '"');
  }
  skin_ = skin->second;
}

void Skeleton::draw(const Pose& pose) {
  for (std::size_t index = 0; index < views_.size(); ++index) {
    const SkeletonData::Bone& bone = data_->bones[index];
    const BonePose& bonePose = pose[index];
    BoneView& view = views_[index];

    view.group.setVisible(bonePose.alpha > 0);
    if (bonePose.alpha <= 0) continue;
    view.group.setAlpha(std::min(bonePose.alpha, 1.0));
    view.group.setPosition(turned({bonePose.x, bonePose.y}, bone.turn));
    // A copy turned by 120 with a pose rotation of 10 shows at 130, or at 10 when it is upright;
    // its position is turned either way.
    view.group.setRotation(bonePose.rotation + (bone.upright ? 0 : bone.turn));
    view.group.setScale(bonePose.scale * bonePose.xScale, bonePose.scale * bonePose.yScale);

    const auto skinned = skin_.find(bone.name);
    showImage(bone, view, skinned == skin_.end() ? bonePose.image : skinned->second);
  }
}

void Skeleton::showImage(const SkeletonData::Bone& bone, BoneView& view,
                         std::optional<int> frame) const {
  // Stores the new frame and stops if it is the same, so the image is rebuilt only on a change and
  // not in each draw.
  if (std::exchange(view.frame, frame) == frame) return;
  view.image.remove();
  if (!frame) return;
  view.image = newImage(view.group, SheetFrame{data_->sheet, *frame}, {.anchor = bone.anchor});
  view.image.setTint(bone.tint);
  // The groups of child bones lie in this group too, and a new image would otherwise cover them.
  view.image.toBack();
}

}  // namespace quibbel
