/*
 * Reads small skeletons from JSON and plays their animations by hand-fed times in seconds. The
 * poses are compared with values interpolated by hand, and broken sources have to throw while they
 * are read.
 */
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "engine/skeleton/animation_state.h"

namespace quibbel {
namespace {

std::shared_ptr<const SkeletonData> read(std::string_view text) {
  // The frames "a" and "b" get the indices 0 and 1, which poses report as their image.
  auto sheet = std::make_shared<ImageSheet>(nullptr, std::vector<ImageSheet::Frame>{{"a"}, {"b"}});
  return std::make_shared<SkeletonData>(SkeletonData::read(Json::parse(text).value(), sheet));
}

// "rest" takes over "slide" and replaces its moving x by a constant and its image by "b".
constexpr auto kSource = R"({
  "bones": [{"name": "dot", "image": "a", "y": 5, "copies": 2, "lag": 0.25}],
  "animations": {
    "slide": {"duration": 1, "bones": {"dot": {"x": [[0, 0], [1, 100]]}}},
    "rest": {"like": "slide", "bones": {"dot": {"x": 0, "image": "b"}}}}})";

TEST(Skeleton, CopiesLagAndWrapAroundInALoop) {
  AnimationState state(read(kSource), 0.2);
  state.setAnimation("slide", true);
  state.update(1.125);
  const Pose pose = state.pose();
  EXPECT_DOUBLE_EQ(pose[0].x, 12.5);
  // The loop puts the first dot at 0.125. The copy lags by 0.25 and stands at 0.875, hence 87.5.
  EXPECT_DOUBLE_EQ(pose[1].x, 87.5);
  EXPECT_DOUBLE_EQ(pose[1].y, 5);
}

TEST(Skeleton, AnAnimationCompletesOnceAndFadesIntoTheNext) {
  AnimationState state(read(kSource), 0.2);
  int completions = 0;
  state.onComplete = [&] { ++completions; };
  state.setAnimation("slide", false);
  state.update(5);
  state.update(5);
  EXPECT_EQ(completions, 1);

  state.setAnimation("rest", false);
  state.update(0.1);
  // Halfway through the fade of 0.2, x lies between the 100 where "slide" ended and the 0 of
  // "rest". The image cannot be blended and changes at once.
  EXPECT_DOUBLE_EQ(state.pose()[0].x, 50);
  EXPECT_EQ(state.pose()[0].image, 1);
  state.update(0.1);
  EXPECT_DOUBLE_EQ(state.pose()[0].x, 0);
}

TEST(Skeleton, BrokenDataIsRefused) {
  // In order: no bones, an unknown image, a bone that is its own parent, an animated bone that
  // does not exist, and an unknown property.
  for (const char* source : {
           R"({})",
           R"({"bones": [{"name": "dot", "image": "c"}]})",
           R"({"bones": [{"name": "dot", "parent": "dot"}]})",
           R"({"bones": [{"name": "dot"}], "animations": {"a": {"bones": {"spot": {}}}}})",
           R"({"bones": [{"name": "dot"}], "animations": {"a": {"bones": {"dot": {"z": 1}}}}})",
       }) {
    EXPECT_THROW(read(source), std::runtime_error) << source;
  }
}

}  // namespace
}  // namespace quibbel
