/*
 * Exercises the interface pieces by building them under root(), driving them with taps and waits,
 * and reading the outcome back from the display objects. Waits are in milliseconds and often stop
 * just before and just after a deadline, so changing a duration in a widget means changing the
 * matching waits here. The language tests set config.globals.newLang before each call, because the
 * wording is chosen from it when the text is made.
 */
#include "engine/base/json.h"
#include "engine/io/documents.h"
#include "engine/scene/bitmap.h"
#include "engine/scene/stage.h"
#include "engine/time/owner.h"
#include "engine/time/runtime.h"
#include "tests/ui/fixture.h"
#include "ui/counters.h"
#include "ui/factories.h"
#include "ui/notice.h"
#include "ui/portrait.h"
#include "ui/progress_bar.h"
#include "ui/saved_drawing.h"
#include "ui/sliding_panel.h"
#include "ui/text_image.h"
#include "ui/wording.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using Widgets = UiTest;

TEST_F(Widgets, TextsAreTranslatedAndScaledByLanguage) {
  // The third value is the font size expected when 100 is asked for, so Japanese text is set at
  // 70% and German at 90%.
  const std::tuple<const char*, const char*, double> cases[] = {
      {"zh", "取消", 100}, {"ja", "キャンセル", 70}, {"de", "Abbrechen", 90}};
  for (const auto& [language, translated, size] : cases) {
    config.globals.newLang = language;
    const Text text = createText(config, root(), "Cancel", {}, 100);
    EXPECT_EQ(text.text(), translated);
    EXPECT_DOUBLE_EQ(text.fontSize(), size);
    EXPECT_EQ(newText(config, root(), {.text = "Cancel", .dontTransalte = true}).text(), "Cancel");
  }
}

// The label must end up narrower than the button, however long the wording. The cover is built
// from the button's own parameters, so it lies over the same spot, and while visible it keeps taps
// from reaching the button.
TEST_F(Widgets, AButtonFitsItsLabelAndIsDisabledByItsGreyCover) {
  int releases = 0;
  const ButtonParams params{.parent = root(),
                            .sheet = atlas("popups"),
                            .defaultFrame = "okayup",
                            .overFrame = "okaydown",
                            .at = {500, 500},
                            .txt = "Your drawing was guessed",
                            .onRelease = [&] { ++releases; }};
  const TextButton button = newButton(config, params);
  EXPECT_LT(button.txt.width(), button.frameSize().width);

  const Group cover = newGreyCover(config, params);
  tap(params.at);
  EXPECT_EQ(releases, 0);
  cover.setVisible(false);
  tap(params.at);
  EXPECT_EQ(releases, 1);

  // With no over frame given, the result is an empty button that tests false, not an exception.
  EXPECT_FALSE(
      newButton(config, {.parent = root(), .sheet = params.sheet, .defaultFrame = "okayup"}));
}

TEST_F(Widgets, AProgressBarShowsItsTextAtOnceAndSlidesAfterHalfASecond) {
  ProgressBarClass bar(config);
  bar.addMaskToProgress({.group = root(),
                         .maximumProgress = 0,
                         .texture = atlas("gameScreen"),
                         .frameName = "progressbar",
                         .maskPath = "images/mask/levelmask.jpg",
                         .text = true});
  // The fill is the first child of the bar's first child. Progress is its x: a full width to the
  // left at nothing, and 0 when full.
  const DisplayObject fill = Group(bar.grp().children().front().node()).children().front();
  EXPECT_DOUBLE_EQ(fill.x(), -fill.width());

  bool done = false;
  // Three of four leaves a quarter hidden, hence -width / 4. The slide waits 500 ms and runs 1000
  // ms, so it has not begun at 450 and is over at 1600.
  bar.updateProgress({3, 4, 1000}, [&] { done = true; });
  EXPECT_THAT(texts(), ElementsAre("3/4"));
  wait(450);
  EXPECT_DOUBLE_EQ(fill.x(), -fill.width());
  wait(1150);
  EXPECT_DOUBLE_EQ(fill.x(), -fill.width() / 4);
  EXPECT_TRUE(done);
}

TEST_F(Widgets, ATextLineOverlapsItsPiecesWrapsAndIsCentred) {
  textLineParams params{.at = {500, 300}, .width = 250};
  // Pieces are 120 wide, so a piece at the left edge has its middle at 60. Neighbours are 100 plus
  // the gap apart, an overlap of 20 before the gap. A third piece would pass the width of 250, so
  // it wraps, and a wrapped row starts without a gap.
  for (int i = 0; i < 3; ++i) params.texts.push_back({newRect(root(), {.size = {120, 40}})});
  textImage line = textImage::newText(config, params);

  const auto pieces = line.objs();
  const double gap = pieces[0].x() - 60;
  EXPECT_GT(gap, 0);
  EXPECT_NEAR(pieces[1].x() - pieces[0].x(), 100 + gap, 1e-6);
  EXPECT_EQ(pieces[2].x(), 60);
  EXPECT_GT(pieces[2].y(), pieces[1].y());
  EXPECT_NEAR((line.group().bounds().centre() - params.at).length(), 0, 1e-6);

  const Point place = pieces[1].position();
  // Pieces are counted from 1 here, so 2 means pieces[1]. The old object is removed, which empties
  // the handle, and the new text takes its exact position.
  line.changeToText(2, "猫");
  EXPECT_FALSE(pieces[1]);
  EXPECT_EQ(line.objs()[1].position(), place);
}

TEST_F(Widgets, ACountUpTakesAtMostThirtyTicksAndEndsOnItsTarget) {
  // Durations are whole ticks of 50 ms. From 0 to 100, steps of 4 keep within thirty ticks, giving
  // 25 ticks or 1250 ms. Equal start and target still take one tick, and counting down works too.
  const std::tuple<const char*, int, double> cases[] = {
      {"0", 100, 1250}, {"10", 13, 150}, {"5", 5, 50}, {"9", 2, 50}, {"0", 2999, 1500}};
  for (const auto& [start, target, duration] : cases) {
    Owner owner(engine.runtime());
    const Text text = createText(config, root(), start, {}, 40);
    const double began = engine.runtime().now();
    std::vector<double> ends;
    countUp(owner, text, target, [&] { ends.push_back(engine.runtime().now() - began); });
    wait(2000);
    EXPECT_EQ(text.text(), std::to_string(target));
    // One matcher means the callback ran exactly once. The tolerance of 40 is less than a tick, so
    // a tick too many or too few fails.
    EXPECT_THAT(ends, ElementsAre(testing::DoubleNear(duration, 40)));
  }
}

TEST_F(Widgets, APanelStaysLiveUntilItsOneClosingSlideEnds) {
  const auto panel = config.ui.open<SlidingPanel>(root());
  panel->slideIn();
  EXPECT_EQ(panel->group().y(), engine.stage().height());
  wait(350);
  EXPECT_EQ(panel->group().y(), 0);

  panel->destroy();
  wait(200);
  // A second destroy must not restart the slide: 370 ms after the first call the panel is gone,
  // though only 170 ms have passed since the second.
  panel->destroy();
  EXPECT_TRUE(config.ui.instance<SlidingPanel>());
  wait(170);
  EXPECT_FALSE(config.ui.instance<SlidingPanel>());
}

TEST_F(Widgets, APanelIsNeverLeftHalfWay) {
  const auto turnedBack = config.ui.open<SlidingPanel>(root());
  turnedBack->slideIn();
  wait(100);
  turnedBack->destroy();
  wait(100);
  EXPECT_TRUE(turnedBack->isOpen());

  const auto rising = config.ui.open<SlidingPanel>(root());
  rising->slideIn();
  // Cancelling every transition cuts off one panel on its way out and another on its way in. Both
  // must then close, since neither slide will finish.
  engine.transitions().cancelAll();
  wait(40);
  EXPECT_FALSE(turnedBack->isOpen() || rising->isOpen());
}

TEST_F(Widgets, ANoticeReplacesTheLastAndEveryCallbackRuns) {
  int gone = 0;
  showGreenPopupWithText(config, {.text = "Cancel"}, [&] { ++gone; });
  showGreenPopupWithText(config, {.text = "Okay"}, [&] { ++gone; });
  // The first notice's callback has already run because it was replaced, while the second notice
  // is still up. It leaves between 1900 and 2050 ms.
  wait(1900);
  EXPECT_THAT(texts(), ElementsAre("Okay"));
  EXPECT_EQ(gone, 1);
  wait(150);
  EXPECT_THAT(texts(), ElementsAre());
  EXPECT_EQ(gone, 2);
}

TEST_F(Widgets, APortraitShowsTheNewerAvatarOrFetchesThePicture) {
  const Json player = Json::object({{"uid", "P1"},
                                    {"currentAvatar", "a26"},
                                    {"picture", "http://cdn/p1"},
                                    {"newCurrentAvatar", "n3"},
                                    {"isSubscribed", 1}});
  PlayerLook look = PlayerLook::of(player);
  newPortrait(config, root(), look);
  EXPECT_TRUE(shows("n3") && shows("star"));

  // With the older avatar chosen the picture is fetched instead. The single request also shows
  // that the first portrait asked for none, and that removing a portrait at once does no harm.
  look.avatar = "a26";
  newPortrait(config, root(), look).remove();
  wait(100);
  EXPECT_THAT(network->requestedUrls(), ElementsAre("http://cdn/p1"));
}

TEST_F(Widgets, NamesAndPlacesAreWrittenAsPlayersExpect) {
  EXPECT_EQ(cutName("Alexander99", 7), "Alexand");
  // These nine characters stay whole despite the limit of 7, whereas eleven Latin characters are
  // cut to seven.
  EXPECT_EQ(cutName("小雨的画画日记本子", 7), "小雨的画画日记本子");
  const std::tuple<const char*, int, const char*> places[] = {
      {"en", 2, "2nd"}, {"en", 4, "4th"}, {"zh", 1, "1名"}, {"ja", 3, "3位"}, {"de", 11, "11."}};
  for (const auto& [language, place, written] : places) {
    config.globals.newLang = language;
    EXPECT_EQ(placeText(config, place), written) << language;
  }
}

TEST_F(Widgets, SavedDrawingsAreReadOneAFrameAboveTheirFramesAndNotOnceTheirOwnerHasClosed) {
  engine.documents().write("drawing.png", Bitmap::blank(40, 30)->encodePng());
  engine.documents().write("broken.png", "no picture");
  const Group cell = newGroup(root());
  Owner screen(engine.runtime());
  Owner closed(engine.runtime());
  const auto show = [&](Owner& owner, const char* document, int order) {
    const Image frame = atlas("popups").newImageRect(cell, "okayup", {.at = {100.0 * order, 0}});
    showSavedDrawing(config, owner, {.frame = frame, .document = document, .order = order});
  };
  show(screen, "drawing.png", 0);
  show(screen, "drawing.png", 1);
  show(screen, "broken.png", 2);
  show(closed, "drawing.png", 0);
  // Added after the others, this image shows whether slots are inserted directly above their
  // frames: it must remain the topmost child.
  const Image last = atlas("popups").newImageRect(cell, "okayup");
  // Closing comes before any frame has passed, so the drawing asked for by this owner must never
  // appear.
  closed.close();

  // Frames and slots take turns, and each drawing lies in the slot after its frame.
  const auto drawings = [&] {
    std::vector<Point> places;
    for (const DisplayObject& slot : cell.children()) {
      for (const DisplayObject& picture : slot.asGroup().children()) {
        // A drawing takes 80% of the frame's size, whatever its own 40 by 30 pixels.
        EXPECT_EQ(picture.size(), cell.children()[0].size() * 0.8);
        places.push_back(picture.position());
      }
    }
    return places;
  };
  EXPECT_THAT(drawings(), testing::IsEmpty());
  wait(kFrameTime);
  EXPECT_THAT(drawings(), ElementsAre(Point{0, 0}));
  wait(kFrameTime);
  EXPECT_THAT(drawings(), ElementsAre(Point{0, 0}, Point{100, 0}));
  // Ample time for the unreadable file and the closed owner to add something; the count must stay
  // at two.
  wait(10 * kFrameTime);
  EXPECT_EQ(drawings().size(), 2U);
  EXPECT_EQ(cell.children().back(), last);
}

}  // namespace
}  // namespace quibbel::test
