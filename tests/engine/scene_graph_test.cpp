/*
 * Checks how the stage is sized for a display, and how its tree of display objects measures,
 * reorders, removes and animates them. The geometry tests compare against numbers that can be
 * worked out by hand. The tree and transition tests act through handles, which turn false once
 * their object or transition has ended, and read the order of callbacks from the log that the
 * fixture keeps. Time passes only through runFrames, and six frames last 200 ms.
 */
#include "engine/scene/bitmap.h"
#include "engine/text/text.h"
#include "tests/engine/stage_fixture.h"

namespace quibbel::test {
namespace {

using SceneGraphTest = StageFixture;

TEST(ContentSizeTest, StretchesAlongOneAxis) {
  // The size stays close to the display's shape without matching it exactly. A 1536 by 2048
  // display brought to a height of 1920 would be 1440 wide, and the result is 1441.8, about an
  // eighth of a percent more.
  EXPECT_EQ(contentSizeFor({1000, 1780}), (Size{1080, 1920}));
  EXPECT_EQ(contentSizeFor({1080, 2340}).width, 1080);
  EXPECT_NEAR(contentSizeFor({1080, 2340}).height, 2337.08, 0.01);
  EXPECT_NEAR(contentSizeFor({1536, 2048}).width, 1441.8, 0.01);
}

TEST(Letterbox, CentresThePictureWithoutHairlineBars) {
  EXPECT_EQ(letterbox({1080, 1920}, {1000, 960}), (Rect{230, 0, 540, 960}));
  EXPECT_EQ(letterbox({1080, 1920}, {540, 1200}), (Rect{0, 120, 540, 960}));
  // Keeping the proportions would give a height of 1920 * 540 / 1081.35 = 958.8 and bars of 0.6
  // pixels, so the picture is stretched over the whole display instead.
  EXPECT_EQ(letterbox({1081.35, 1920}, {540, 960}), (Rect{0, 0, 540, 960}));
}

// The stage filled red with a green mark in each corner, as displays of several shapes show it.
TEST(DisplayPictureTest, HasTheDisplaysSizeAndShowsTheWholeStage) {
  struct Case {
    Size display;
    /// The bars above and below the stage, where the shapes differ too much for a stretch.
    int bar = 0;
    int lowerBar = 0;
  };
  for (const auto& [display, bar, lowerBar] :
       {Case{{540, 960}}, Case{{1080, 1920}}, Case{{1080, 2340}}, Case{{1536, 2048}},
        Case{{541, 961}}, Case{{1001, 1777}}, Case{{777, 1001}}, Case{{2160, 3840}, 2, 3}}) {
    SCOPED_TRACE(testing::Message() << display.width << "x" << display.height);
    VirtualClock clock;
    Runtime runtime{clock};
    Stage stage{runtime, contentSizeFor(display)};
    newRect(stage.root(), {.at = stage.centre(), .size = stage.size(), .fill = kRed});
    const Size mark{20, 20};
    for (const Point corner : {Point{}, Point{stage.width(), 0}, Point{0, stage.height()},
                               Point{stage.width(), stage.height()}}) {
      // Shapes are placed by their centre, so a mark of 20 sits 10 inside both edges and touches
      // the corner exactly.
      const Point inside{corner.x == 0 ? 10 : corner.x - 10, corner.y == 0 ? 10 : corner.y - 10};
      newRect(stage.root(), {.at = inside, .size = mark, .fill = kGreen});
    }

    const auto picture = stage.captureFor(display);
    ASSERT_EQ(picture->size(), display);
    const int right = picture->width() - 1;
    // The last row of the stage: with 3840 rows and a lower bar of 3 it is row 3836.
    const int bottom = picture->height() - 1 - lowerBar;
    for (const auto& [x, y] : {std::pair{0, bar}, {right, bar}, {0, bottom}, {right, bottom}}) {
      EXPECT_EQ(picture->pixel(x, y), kGreen) << x << " " << y;
    }
    EXPECT_EQ(picture->pixel(picture->width() / 2, bar), kRed);
    EXPECT_EQ(picture->pixel(picture->width() / 2, bottom), kRed);
    // The row just outside the stage must already be black, which pins the edge of the bar to the
    // exact pixel.
    if (bar > 0) EXPECT_EQ(picture->pixel(picture->width() / 2, bar - 1), kBlack);
    if (lowerBar > 0) EXPECT_EQ(picture->pixel(picture->width() / 2, bottom + 1), kBlack);
  }
}

TEST_F(SceneGraphTest, MeasuresThroughAnchorsScalesAndTurns) {
  const Group group = newGroup(root, {200, 100});
  const Shape bar = newRect(group, {.at = {10, 0}, .size = {40, 20}, .anchor = kAnchorLeft});
  square(group, {-20, 0}, 10);
  group.setScale(-2, 1);
  // In the group's own units the bar spans x from 10 to 50 and the square from -25 to -15, which
  // makes 75. The group's own scale does not enter.
  EXPECT_EQ(group.size(), (Size{75, 20}));
  // The scale of -2 mirrors the bar: its ends at 10 and 50 land at 200 - 20 = 180 and 200 - 100 =
  // 100.
  EXPECT_EQ(bar.contentBounds(), (Rect{100, 90, 80, 20}));
  // The local origin is the middle of the bar, although the bar is anchored at its left end: (140
  // - 200) / -2 = 30, halfway between 10 and 50.
  EXPECT_EQ(bar.contentToLocal({140, 100}), Point());

  bar.setRotation(90);
  // Turning about the left anchor makes the length of 40 point downwards from y = 0.
  EXPECT_NEAR(bar.bounds().bottom(), 40, 1e-9);

  const Group window = newContainer(root, {380, 200}, {100, 50});
  // The square covers x 290 to 390 and y 150 to 250, the window x 330 to 430 and y 175 to 225.
  // What is visible is where both overlap.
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
  // Refused, because outer already contains inner; the tree stays as it was.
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
    // A group that is being removed takes no new children, and the caller gets an empty handle.
    EXPECT_FALSE(square(group, {}));
  });
  label.onRemoved(note("label"));
  bystander.onRemoved(note("bystander"));

  group.remove();
  label.setText("back");
  root.insert(label);
  runFrames(1);
  // Removing the bystander runs its callback at once, inside the first callback of the label, so
  // its word comes before the one from the label's second callback.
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
  // Two frames are about 67 ms, still within the delay of 100, so the transition must start from
  // 10 and not from the 0 it was created at.
  shape.setX(10);
  runFrames(4);
  // At 200 ms half of the run is over: 10 + (110 - 10) / 2 = 60.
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
  // This one is cancelled first but logged after "rest", so cancel callbacks do not run inside
  // cancel() but later, in the order in which the transitions were started. Being spared protects
  // from cancelAll, not from the handle.
  start(square(root, {}), "handle", true).cancel();

  // Removing the target ends its transition without a word: neither its cancel nor its completion
  // callback appears in the log.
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
  // Callbacks here cancel and start transitions while the transitions are being run. "late" must
  // stay out of the log, because the new transition removes its own target while it progresses.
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
  // The loop relies on continuousLoop being the last value of the enum; a curve added behind it
  // would go unchecked.
  for (int kind = 0; kind <= static_cast<int>(Easing::continuousLoop); ++kind) {
    const auto easing = static_cast<Easing>(kind);
    for (int step = 0; step < 1000; ++step) {
      // A thousandth of the time may move the value by at most 0.05, so two branches of a curve
      // that do not meet show up as a failure.
      ASSERT_NEAR(ease(easing, step / 1000.0), ease(easing, (step + 1) / 1000.0), 0.05) << kind;
    }
  }
}

}  // namespace
}  // namespace quibbel::test
