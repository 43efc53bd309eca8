/*
 * Reads a skeleton from JSON and samples its animations. `read` resolves the names of pictures,
 * easings and properties into indices, enum values and member pointers, and throws on an unknown
 * one, so that `poseAt` can work without such checks. `poseAt` starts from each bone's setup and
 * overwrites what the animation has tracks for, by way of `valueAt`. `blend` mixes two finished
 * poses.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/json.h"

namespace quibbel {
namespace {

using Key = SkeletonData::Key;

// Reading, track lookup and blending all go through this table. The picture is no double and so is
// handled apart.
constexpr std::pair<std::string_view, double BonePose::*> kProperties[] = {
    {"x", &BonePose::x},         {"y", &BonePose::y},           {"rotation", &BonePose::rotation},
    {"scale", &BonePose::scale}, {"xScale", &BonePose::xScale}, {"yScale", &BonePose::yScale},
    {"alpha", &BonePose::alpha}};

constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"linear", Easing::linear},   {"in", Easing::inQuad},         {"out", Easing::outCubic},
    {"inOut", Easing::inOutSine}, {"overshoot", Easing::outBack}, {"bounce", Easing::outBounce}};

[[noreturn]] void throwUnknown(std::string_view kind, std::string_view name) {
  throw std::runtime_error("The skeleton has no " + std::string(kind) + " \"" + std::string(name) +
                           '"');
}

template <class Table>
auto lookUp(const Table& table, std::string_view kind, std::string_view name) {
  for (const auto& [key, value] : table) {
    if (key == name) return value;
  }
  throwUnknown(kind, name);
}

// Gives the first match. Copies of a bone share a name, so a child that names a copied bone as its
// parent hangs on the first copy.
template <class Item>
int indexOf(const std::vector<Item>& items, std::string_view kind, std::string_view name) {
  const auto item = std::ranges::find(items, name, &Item::name);
  if (item == items.end()) throwUnknown(kind, name);
  return static_cast<int>(item - items.begin());
}

int imageIndex(const SkeletonData& data, const Json& name) {
  return indexOf(data.sheet->frames(), "image", name.asString());
}

void readBone(SkeletonData& data, const Json& source) {
  SkeletonData::Bone bone{.name = source["name"].asString(), .upright = source["upright"].isTrue()};
  if (source["parent"]) bone.parent = indexOf(data.bones, "bone", source["parent"].asString());
  if (source["image"]) bone.setup.image = imageIndex(data, source["image"]);
  for (const auto& [name, property] : kProperties) {
    bone.setup.*property = source[name].asDouble(bone.setup.*property);
  }
  bone.anchor = {source["anchor"].at(0).asDouble(0.5), source["anchor"].at(1).asDouble(0.5)};
  bone.tint = Color::hex(std::stoul(source["tint"].asString("FFFFFF"), nullptr, 16));

  const int copies = source["copies"].asInt(1);
  for (int copy = 0; copy < copies; ++copy) {
    // With 3 copies, no `turn` and the default spread, the copies stand at 0, 120 and 240 degrees;
    // a `lag` of 0.1 delays them by 0, 0.1 and 0.2 seconds.
    bone.turn = source["turn"].asDouble() + copy * source["spread"].asDouble(360) / copies;
    bone.lag = copy * source["lag"].asDouble();
    data.bones.push_back(bone);
  }
}

std::vector<Key> readKeys(const Json& source) {
  // A lone value becomes one key at time 0, which holds for the whole animation. `valueAt` needs
  // at least one key.
  if (source.empty()) return {{.value = source.asDouble()}};
  std::vector<Key> keys;
  for (const Json& key : source.items()) {
    keys.push_back({key.at(0).asDouble(), key.at(1).asDouble(),
                    lookUp(kEasings, "easing", key.at(2).asString("linear"))});
  }
  return keys;
}

SkeletonData::Animation readAnimation(const SkeletonData& data, const Json& source) {
  SkeletonData::Animation animation;
  if (source["like"]) animation = lookUp(data.animations, "animation", source["like"].asString());
  animation.duration = source["duration"].asDouble(animation.duration);
  for (const auto& [bone, tracks] : source["bones"].members()) {
    // The lookup makes a name that no bone has throw here; `poseAt` would just pass over it.
    SkeletonData::BoneTracks& target =
        animation.bones[data.bones[indexOf(data.bones, "bone", bone)].name];
    for (const auto& [property, keys] : tracks.members()) {
      if (property == "image") {
        target.image = imageIndex(data, keys);
      } else {
        // Of two tracks for one property the later holds, so this replaces an inherited one.
        target.properties.emplace_back(lookUp(kProperties, "property", property), readKeys(keys));
      }
    }
  }
  return animation;
}

// Before the first key its value holds, and after the last key that one's. In between, keys of 0
// at 0 s and 10 at 1 s give 2.5 at 0.25 s with linear easing. `next` lies strictly later than
// `time` and `last` does not, so the division is never by zero.
double valueAt(const std::vector<Key>& keys, double time) {
  const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const double progress = (time - last.time) / (next->time - last.time);
  return std::lerp(last.value, next->value, ease(next->easing, progress));
}

}  // namespace

// An empty `from` leaves `to` as it is. Otherwise `to` needs at least as many bones as `from`.
Pose blend(const Pose& from, Pose to, double share) {
  for (std::size_t bone = 0; bone < from.size(); ++bone) {
    for (const auto& [name, property] : kProperties) {
      to[bone].*property = std::lerp(from[bone].*property, to[bone].*property, share);
    }
  }
  return to;
}

SkeletonData SkeletonData::read(const Json& source, std::shared_ptr<const ImageSheet> sheet) {
  if (source["bones"].items().empty()) throw std::runtime_error("The skeleton has no bones");

  SkeletonData data{.sheet = std::move(sheet),
                    .size = {source["size"].at(0).asDouble(), source["size"].at(1).asDouble()}};
  // Bones come first, since animations look up their names in `data.bones`.
  for (const Json& bone : source["bones"].items()) readBone(data, bone);
  for (const auto& [name, images] : source["skins"].members()) {
    Skin& skin = data.skins[name];
    for (const auto& [bone, image] : images.members())
      skin[bone] = imageIndex(data, image["image"]);
  }
  for (const auto& [name, animation] : source["animations"].members()) {
    data.animations.emplace(name, readAnimation(data, animation));
  }
  return data;
}

Pose SkeletonData::poseAt(const Animation& animation, double time, bool loop) const {
  Pose pose;
  for (const Bone& bone : bones) {
    BonePose& bonePose = pose.emplace_back(bone.setup);
    const auto tracks = animation.bones.find(bone.name);
    if (tracks == animation.bones.end()) continue;

    double boneTime = time - bone.lag;
    if (loop && animation.duration > 0) {
      // With a duration of 2, a copy that lags 0.75 at time 0.5 is at -0.25, which wraps to 1.75.
      // Without a loop the negative time stays, and `valueAt` holds the first key.
      boneTime -= std::floor(boneTime / animation.duration) * animation.duration;
    }
    for (const auto& [property, keys] : tracks->second.properties) {
      bonePose.*property = valueAt(keys, boneTime);
    }
    if (tracks->second.image) bonePose.image = tracks->second.image;
  }
  return pose;
}

}  // namespace quibbel
