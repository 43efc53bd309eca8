/*
 * Works buttons and scroll views with touches, drags and the wheel on a virtual clock. Buttons
 * write "press" and "release" to the log, and lists from addList collect the kinds of their scroll
 * events, so a test can compare whole sequences. Movement after a touch happens only while advance
 * runs frames, and so a test has to advance before it checks where a list came to rest.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/shape.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "tests/engine/widget_bench.h"

namespace quibbel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Kind = ScrollEvent::Kind;

constexpr Point kMiddle{500, 500};

class Widgets : public WidgetBench {
 protected:
  Button addButton(const Group& parent, Point at) {
    // One blank image holds both frames, one above the other. Their names tell a test which frame
    // is showing.
    const auto sheet = std::make_shared<ImageSheet>(
        Bitmap::blank(200, 200),
        std::vector<ImageSheet::Frame>{{"up", {0, 0, 200, 100}}, {"down", {0, 100, 200, 100}}});
    return newPlainButton(parent, {.defaultFrame = {sheet, 0},
                                   .overFrame = {sheet, 1},
                                   .at = at,
                                   .sink = 5,
                                   .onPress = [this] { log.emplace_back("press"); },
                                   .onRelease = [this] { log.emplace_back("release"); }});
  }

  // It covers 200 to 800 both ways, and can move on by 2400.
  ScrollView addList() {
    ScrollView list = newScrollView(
        engine, root,
        {.at = kMiddle, .size = {600, 600}, .onScroll = [this](const ScrollEvent& event) {
           events.push_back(event.kind);
         }});
    newRect(list.content(), {.size = {600, 3000}, .anchor = kAnchorTopLeft});
    return list;
  }

  std::vector<std::string> log;
  std::vector<Kind> events;
};

TEST_F(Widgets, ButtonSinksWhileHeldAndReleasesOnlyUnderTheFinger) {
  const Button button = addButton(root, kMiddle);
  input.touchDown(kMiddle);
  EXPECT_EQ(button.face().y(), 5);
  EXPECT_EQ(input.objectsAt(kMiddle).front().name(), "down");
  input.touchUp(kMiddle);
  EXPECT_EQ(button.face().y(), 0);

  // This drag starts on the button and lets go outside, giving a press without a release. The next
  // one starts outside and ends on the button, giving neither.
  drag(kMiddle, {0, 300});
  drag(kMiddle - Point{0, 300}, {0, 300});
  button.setEnabled(false);
  tap(kMiddle);
  EXPECT_THAT(log, ElementsAre("press", "release", "press"));
  EXPECT_EQ(input.objectsAt(kMiddle).front().name(), "up");
}

TEST_F(Widgets, ButtonInAListIsPressedByATapButNotByADrag) {
  const ScrollView list = addList();
  // The list's top left corner is at (200, 200), so (300, 300) in its content lies at kMiddle.
  const Button button = addButton(list.content(), {300, 300});
  tap(kMiddle);
  // The button is pressed first, then the list takes over the finger: the button rises again
  // without a release.
  drag(kMiddle, {0, -200});
  advance(1000);
  EXPECT_THAT(log, ElementsAre("press", "release", "press"));
  EXPECT_EQ(button.face().y(), 0);
  EXPECT_NEAR(list.offset(), 200, 30);
}

TEST_F(Widgets, FlickCoastsUntilATouchCatchesIt) {
  const ScrollView list = addList();
  // Without a pause the finger lets go while moving. The drag covers only 500, so an offset above
  // 550 shows that the list coasted on.
  drag({500, 750}, {0, -500}, 0);
  advance(100);
  const double coasted = list.offset();
  EXPECT_GT(coasted, 550);

  // With the list at this offset the button lies under kMiddle, and the tap that stops the list
  // must still not press it.
  addButton(list.content(), {300, coasted + 300});
  tap(kMiddle);
  advance(1000);
  EXPECT_EQ(list.offset(), coasted);
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(Widgets, PullBeyondAnEndReportsOnceAndSpringsBack) {
  const ScrollView list = addList();
  drag(kMiddle, {0, 250});
  EXPECT_LT(list.offset(), 0);
  advance(1000);
  EXPECT_EQ(list.offset(), 0);
  // The number of moves depends on the frames, so they are taken out before the order is compared.
  std::erase(events, Kind::moved);
  EXPECT_THAT(events, ElementsAre(Kind::began, Kind::startLimit, Kind::ended));
}

TEST_F(Widgets, ListFollowsItsContentAndTheWheelUnlessLocked) {
  const ScrollView list = addList();
  // The shape is centred on 3500 and 1000 high, so the content now ends at 4000 and the list can
  // go to 3400.
  const Shape more = newRect(list.content(), {.at = {300, 3500}, .size = {100, 1000}});
  input.wheel(kMiddle, {0, -100});
  advance(500);
  EXPECT_EQ(list.offset(), 3400);
  EXPECT_THAT(events, Contains(Kind::endLimit));

  // The content shrinks to 3000 again, and the list, now too far on, has to come back to 2400 by
  // itself.
  more.remove();
  advance(500);
  EXPECT_EQ(list.offset(), 2400);

  list.setLocked(true);
  input.wheel(kMiddle, {0, 1});
  drag(kMiddle, {0, 200});
  EXPECT_EQ(list.offset(), 2400);

  // The lock holds off wheel and finger but not scrollTo, which may even go past the start and
  // stay there.
  list.scrollTo(-150, 300, [&] { log.emplace_back("there"); });
  advance(1000);
  EXPECT_EQ(list.offset(), -150);
  EXPECT_THAT(log, ElementsAre("there"));
}

TEST_F(Widgets, DirectionDecidesBetweenNestedViews) {
  const ScrollView list = addList();
  const ScrollView row =
      newScrollView(engine, list.content(),
                    {.at = {300, 300}, .size = {600, 200}, .axis = ScrollAxis::horizontal});
  // The row has no content to measure, so its length is set by hand.
  row.setScrollLength(2000);

  // Both drags start where the row lies over the list. The longer part of the way decides: 200
  // across against 60 down moves the row alone, and the reverse the list alone.
  drag(kMiddle, {-200, -60});
  const double moved = row.offset();
  EXPECT_GT(moved, 150);
  EXPECT_EQ(list.offset(), 0);

  drag(kMiddle, {-60, -200});
  EXPECT_EQ(row.offset(), moved);
  EXPECT_GT(list.offset(), 150);
}

TEST_F(Widgets, ListMayBeRemovedFromItsOwnEvent) {
  // The handle is declared first so that the listener can refer to it. The first move removes the
  // list in the middle of the drag, and the remaining steps must do without it.
  ScrollView list;
  list = newScrollView(
      engine, root, {.at = kMiddle, .size = {600, 600}, .onScroll = [&](const ScrollEvent& event) {
                       if (event.kind == Kind::moved) list.remove();
                     }});
  drag(kMiddle, {0, 200});
  EXPECT_FALSE(list);
}

}  // namespace
}  // namespace quibbel::test
