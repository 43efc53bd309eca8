#include "engine/text/text.h"
#include "tests/engine/stage_fixture.h"

namespace quibbel::test {
namespace {

using SceneGraphTest = StageFixture;

TEST(ContentSizeTest, StretchesAlongOneAxis) {
  EXPECT_EQ(contentSizeFor({1000, 1780}), (Size{1080, 1920}));
  EXPECT_EQ(contentSizeFor({1080, 2340}).width, 1080);
  EXPECT_NEAR(contentSizeFor({1080, 2340}).height, 2337.08, 0.01);
  EXPECT_NEAR(contentSizeFor({1536, 2048}).width, 1441.8, 0.01);
}

TEST_F(SceneGraphTest, MeasuresThroughAnchorsScalesAndTurns) {
  const Group group = newGroup(root, {200, 100});
  const Shape bar = newRect(group, {.at = {10, 0}, .size = {40, 20}, .anchor = kAnchorLeft});
  square(group, {-20, 0}, 10);
  group.setScale(-2, 1);
  EXPECT_EQ(group.size(), (Size{75, 20}));
  EXPECT_EQ(bar.contentBounds(), (Rect{100, 90, 80, 20}));
  EXPECT_EQ(bar.contentToLocal({140, 100}), Point());

  bar.setRotation(90);
  EXPECT_NEAR(bar.bounds().bottom(), 40, 1e-9);

  const Group window = newContainer(root, {380, 200}, {100, 50});
  EXPECT_EQ(square(window, {-40, 0}).visibleBounds(), (Rect{330, 175, 60, 50}));
}

TEST_F(SceneGraphTest, ReordersAndReparentsButNeverMakesALoop) {
  const Group outer = newGroup(root);
  const Group inner = newGroup(outer);
  const Shape shape = square(outer, {});
  shape.toBack();
  EXPECT_EQ(outer.children(), (std::vector<DisplayObject>{shape, inner}));
  shape.toFront();
  EXPECT_EQ(outer.children(), (std::vector<DisplayObject>{inner, shape}));

  inner.insert(shape);
  inner.insert(outer);
  EXPECT_EQ(shape.parent(), inner);
  EXPECT_EQ(outer.parent(), root);
}

TEST_F(SceneGraphTest, RemovedObjectsAreHarmlessEvenInsideRemovalCallbacks) {
  const Group group = newGroup(root);
  const Text label = newLabel(group, {.text = "gone", .at = {5, 5}});
  const Shape bystander = square(root, {});
  label.onRemoved([&] {
    group.remove();
    bystander.remove();
    EXPECT_FALSE(square(group, {}));
  });
  label.onRemoved(note("label"));
  bystander.onRemoved(note("bystander"));

  group.remove();
  label.setText("back");
  root.insert(label);
  runFrames(1);
  EXPECT_EQ(log, "bystander label");
  EXPECT_EQ(label.text(), "");
  EXPECT_EQ(label.position(), Point());
  EXPECT_EQ(root.numChildren(), 0);
}

TEST_F(SceneGraphTest, TransitionReadsItsStartAfterTheDelayAndEndsExactly) {
  const Shape shape = square(root, {});
  const Transition move = transitions.to(
      shape, {.time = 200, .delay = 100, .x = 110, .scale = 3, .onComplete = note("done")});
  runFrames(2);
  shape.setX(10);
  runFrames(4);
  EXPECT_NEAR(shape.x(), 60, 1e-6);
  runFrames(3);
  EXPECT_EQ(shape.x(), 110);
  EXPECT_EQ(shape.yScale(), 3);
  EXPECT_EQ(log, "done");
  EXPECT_FALSE(move);
}

TEST_F(SceneGraphTest, TransitionsAreCancelledByHandleTargetTagOrAll) {
  const auto start = [&](const DisplayObject& target, const std::string& name, bool spared) {
    return transitions.to(target, {.time = 100,
                                   .x = 1,
                                   .tag = name,
                                   .spared = spared,
                                   .onComplete = note(name + "-done"),
                                   .onCancel = note(name)});
  };
  const Shape first = square(root, {});
  const Shape doomed = square(root, {});
  start(first, "target", false);
  start(doomed, "removed", false);
  start(square(root, {}), "tag", false);
  start(square(root, {}), "rest", false);
  start(square(root, {}), "spared", true);
  start(square(root, {}), "handle", true).cancel();

  doomed.remove();
  transitions.cancel(first);
  transitions.cancel("tag");
  transitions.cancelAll();
  runFrames(5);
  EXPECT_EQ(log, "target tag rest handle spared-done");
  EXPECT_EQ(first.x(), 0);
}

TEST_F(SceneGraphTest, TransitionsEndAndStartInsideTheirOwnCallbacks) {
  const Shape shape = square(root, {});
  transitions.to(shape, {.time = 0, .onComplete = [&] {
                           transitions.cancelAll();
                           transitions.to(shape, {.onProgress = [&](double) { shape.remove(); },
                                                  .onComplete = note("late")});
                         }});
  transitions.to(shape, {.iterations = 0, .onCancel = [&] {
                           transitions.cancel(shape);
                           note("cancelled")();
                         }});
  runFrames(30);
  EXPECT_EQ(log, "cancelled");
  EXPECT_FALSE(shape);
}

TEST(EasingTest, EveryCurveRunsFromStartToEndWithoutAJump) {
  for (int kind = 0; kind <= static_cast<int>(Easing::continuousLoop); ++kind) {
    const auto easing = static_cast<Easing>(kind);
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(ease(easing, step / 1000.0), ease(easing, (step + 1) / 1000.0), 0.05) << kind;
    }
  }
}

}  // namespace
}  // namespace quibbel::test
