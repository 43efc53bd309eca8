/*
 * Sends touches, wheel turns and keys into the stage's input and compares the listeners' notes, in
 * the order they were made, with an expected text. The listeners built by touches and taps write
 * to the fixture's log; drag and tap play a whole gesture, then hand back the log and empty it. A
 * note made by a direct touchDown therefore stays until the next drag or tap returns it.
 */
#include <array>

#include "engine/paint/painter.h"
#include "engine/scene/bitmap.h"
#include "engine/scene/node.h"
#include "tests/engine/stage_fixture.h"

namespace quibbel::test {
namespace {

class InputTest : public StageFixture {
 protected:
  TouchListener touches(const std::string& name, bool swallow) {
    return [this, name, swallow](const TouchEvent& event) {
      // The phase's numeric value picks the suffix, so this order must match the enumeration's;
      // at() throws if a value lies beyond the four.
      constexpr std::array kPhases{":began", ":moved", ":ended", ":cancelled"};
      note(name + kPhases.at(static_cast<int>(event.phase)))();
      return swallow;
    };
  }

  TapListener taps(const std::string& name) {
    return [this, name](Point) {
      note(name + ":tap")();
      return true;
    };
  }

  std::string drag(Point from, Point to) {
    input.touchDown(from);
    if (to != from) input.touchMove(to);
    input.touchUp(to);
    return std::exchange(log, {});
  }

  std::string tap(Point at) { return drag(at, at); }
};

TEST_F(InputTest, TouchesAndTapsTravelSeparatelyFromFrontToBack) {
  const Shape back = square(root, {100, 100});
  back.onTouch(touches("back", true));
  back.onTap(taps("back"));
  const Group group = newGroup(root);
  square(group, {100, 100});
  square(group, {100, 100}).onTouch(touches("front", false));
  group.onTouch(touches("group", true));

  // The front square lets the touch pass and the group swallows it, so back hears no touch. The
  // tap travels on its own and finds its first tap listener in back.
  EXPECT_EQ(tap({100, 100}), "front:began group:began front:ended group:ended back:tap");
  // The release lies off the squares and nothing captured the touch, so neither a move, an end nor
  // a tap is reported.
  EXPECT_EQ(drag({100, 100}, {300, 300}), "front:began group:began");
  group.swallowTouches();
  EXPECT_EQ(tap({100, 100}), "front:began group:began front:ended group:ended");
}

TEST_F(InputTest, OnlyWhatShowsIsHit) {
  const Group window = newContainer(root, {100, 100}, {60, 60});
  const Shape shape = square(window, {});
  const auto isHit = [&](Point at) { return !input.objectsAt(at).empty(); };
  // The container is 60 wide around 100 and clips at 70 and 130, which puts 125 inside and 135
  // outside.
  EXPECT_TRUE(isHit({125, 100}));
  EXPECT_FALSE(isHit({135, 100}));

  const auto mask = Bitmap::blank(20, 20);
  Painter(*mask).fillRect({0, 0, 10, 20}, kWhite);
  // Doubled, the mask spans 80 to 120 and its white half 80 to 100, so 85 is hit and 105 is not.
  window.setMask(Mask{.bitmap = mask, .scale = {2, 2}});
  EXPECT_TRUE(isHit({85, 100}));
  EXPECT_FALSE(isHit({105, 100}));
  window.setMask(std::nullopt);

  shape.setAlpha(0.01);
  EXPECT_TRUE(isHit({100, 100}));
  shape.setAlpha(0);
  EXPECT_FALSE(isHit({100, 100}));
  // This makes up for an alpha of zero, but not for a hidden parent, as the last check shows.
  shape.setHitTestable(true);
  EXPECT_TRUE(isHit({100, 100}));
  window.setVisible(false);
  EXPECT_FALSE(isHit({100, 100}));
}

TEST_F(InputTest, ACapturedTouchStaysWithItsObjectEvenAfterItsRemoval) {
  square(root, {300, 300}).onTouch(touches("other", true));
  const Shape captor = square(root, {100, 100});
  captor.onTouch([&, log = touches("captor", true)](const TouchEvent& event) {
    captor.captureTouch();
    return log(event);
  });
  EXPECT_EQ(drag({100, 100}, {300, 300}), "captor:began captor:moved captor:ended");

  input.touchDown({100, 100});
  // The removed captor still owns the touch, so its release over the other square notes nothing
  // there. The first word of the expected text comes from the touchDown above.
  captor.remove();
  runFrames(1);
  input.touchUp({300, 300});
  EXPECT_EQ(tap({300, 300}), "captor:began other:began other:ended");
}

TEST_F(InputTest, ATapReachesNeitherWhatItsTouchOpenedNorWhatItUncovered) {
  square(root, {100, 100}).onTap(taps("beneath"));
  const Group popup = newGroup(root);
  // The popup goes before the tap is dispatched. The tap must still not fall through to the square
  // beneath, nor reach the one just added.
  square(popup, {100, 100}).onTouchEnded([&] {
    popup.remove();
    square(root, {100, 100}).onTap(taps("next"));
  });
  EXPECT_EQ(tap({100, 100}), "");
  EXPECT_EQ(tap({100, 100}), "next:tap");
}

TEST_F(InputTest, AWatcherTakesATouchOverFromItsChildren) {
  const Group list = newGroup(root);
  // The watcher hears a touch before the children do. Returning true on a move takes the touch
  // over: the button gets a cancel in place of the move, and no tap follows.
  list.node()->listeners.watch = [log = touches("list", false)](const TouchEvent& event) {
    return log(event) || event.moved();
  };
  const Shape button = square(list, {100, 100});
  button.onTouch(touches("button", true));
  button.onTap(taps("button"));

  EXPECT_EQ(tap({100, 100}), "list:began button:began list:ended button:ended button:tap");
  EXPECT_EQ(drag({100, 100}, {100, 110}),
            "list:began button:began list:moved button:cancelled list:ended");
}

TEST_F(InputTest, TheWheelPassesButtonsButNotAVeil) {
  const Group list = newGroup(root);
  double turned = 0;
  list.node()->listeners.wheel = [&](Point notches) { return (turned += notches.y) != 0; };
  square(list, {100, 100}).swallowTouches();
  input.wheel({100, 100}, {0, 1});
  // This square lies in front of the list rather than inside it, so it stops the wheel, and turned
  // stays at 1.
  square(root, {100, 100}).swallowTouches();
  input.wheel({100, 100}, {0, 1});
  EXPECT_EQ(turned, 1);
}

TEST_F(InputTest, KeysReachEveryListenerAndHandlingStopsOnlyTheDefault) {
  input.defaultKeyAction = [&](const KeyEvent&) { note("default")(); };
  Subscription once;
  // The listener cancels itself while the event is being delivered; the next listener must still
  // hear that key. With it gone, the second key stays unhandled and the default runs.
  once = input.keyEvent.listen([&](KeyEvent& event) {
    event.handled = true;
    once.cancel();
  });
  input.keyEvent.listen([&](KeyEvent& event) { note(event.name)(); });
  input.key({"first"});
  input.key({"second"});
  EXPECT_EQ(log, "first second default");
}

}  // namespace
}  // namespace quibbel::test
