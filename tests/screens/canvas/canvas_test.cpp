/*
 * Drives one player's canvas with draw codes, stroke points and touches, and checks the pixels,
 * recorded counts and outgoing events that follow. The draw table reached through the easel takes
 * codes and turn calls, while the canvas takes touches and holds the picture. Positions count from
 * the centre of the canvas area, so {0, 0} is its middle. The Canvas tests share an easel set up
 * with false; the Palette tests set up their own with true, because they tap tools and colours on
 * screen.
 */
#include "data/profile_manager.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/documents.h"
#include "engine/scene/bitmap.h"
#include "server/core/account.h"
#include "tests/support/easel.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;

constexpr auto kUndo = "000DF0000000000000";
constexpr auto kClear = "000DG0000000000000";
constexpr auto kFillTool = "00000D900000000000";
constexpr auto kRed = "00000DC20000000000";

constexpr std::uint32_t kBlankRgb = 0xFCFCFC;
constexpr std::uint32_t kBlackRgb = 0x262629;
constexpr std::uint32_t kRedRgb = 0xE81A1F;

// Adds up the differences of the three channels, so the tolerance covers the whole colour. With
// channels from 0 to 1 it lets five steps of 1/255 pass in total (0.0196).
MATCHER_P(Is, expected, "") {
  *result_listener << arg.r << " " << arg.g << " " << arg.b;
  const Color wanted = Color::hex(expected);
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <
         0.02;
}

class Canvas : public Journey {
 protected:
  // Feeds the codes in as received draw data, so it needs no touch and works while drawing is
  // disabled, unlike easel->stroke.
  void stroke(const std::vector<Point>& points) {
    drawing.reconnectDrawData(Json::arrayOf(strokeCodes(points)));
  }

  // The order of these members matters: the easel is built from the player, and drawing refers
  // into the easel that the shared pointer keeps alive.
  Player& player = world.addPlayer();
  std::shared_ptr<Easel> easel = Easel::setUp(player, false);
  DrawTable& drawing = easel->drawing;
};

TEST_F(Canvas, SolidStrokesAreExactlyAsWideAsTheirToolAndRoundAtTheEnds) {
  const std::pair<DrawEvent, double> cases[] = {
      {{.bh = "D1"}, 20},  {{.bh = "D2"}, 40},  {{.bh = "D5"}, 100},         {{.bh = "D3"}, 200},
      {{.bh = "D7"}, 400}, {{.bh = "??"}, 400}, {{.ac = "DB", .c = 1}, 200}, {{.ac = "DB"}, 70}};
  for (const auto& [choice, width] : cases) {
    SCOPED_TRACE(width);
    // Without clearing first, the ink of a wider earlier case would still cover the points
    // expected to be blank.
    drawing.draw(kClear);
    drawing.draw(choice);
    stroke({{-100, 0}, {0, 0}});
    // DB paints pure white, which differs from the blank 0xFCFCFC by 9/255, about 0.035 over three
    // channels, so the matcher can still tell them apart.
    const std::uint32_t ink = choice.ac ? 0xFFFFFF : kBlackRgb;
    const double radius = width / 2;
    // The edges are half open. For width 20 the radius is 10: rows -10 and 9 are inked, -11 and 10
    // are blank, which makes exactly 20 rows.
    EXPECT_THAT(easel->colourAt({-50, -radius}), Is(ink));
    EXPECT_THAT(easel->colourAt({-50, radius - 1}), Is(ink));
    EXPECT_THAT(easel->colourAt({radius - 2, 0}), Is(ink));
    // The last point tells a round end from a square one: for radius 10 it is (8, 8), about 11.3
    // from the end point.
    for (const Point outside : {Point{-50, -radius - 1}, Point{-50, radius}, Point{radius, 0},
                                Point{0.8 * radius, 0.8 * radius}}) {
      EXPECT_THAT(easel->colourAt(outside), Is(kBlankRgb));
    }
  }
}

TEST_F(Canvas, NoLineLeadsToTheEndPointAndNoMoveDrawsWithoutAStroke) {
  drawing.draw({.m = true, .at = Point{300, 0}});
  drawing.draw({.b = true, .at = Point{0, 0}, .bh = "D7"});
  drawing.draw({.e = true, .at = Point{200, 0}});
  EXPECT_THAT(easel->colourAt({200, 0}), Is(kBlackRgb));
  // Lies halfway between the begin and the end, so ink here would mean that the two had been
  // joined.
  EXPECT_THAT(easel->colourAt({100, 0}), Is(kBlankRgb));
  EXPECT_THAT(easel->colourAt({300, 0}), Is(kBlankRgb));
}

TEST_F(Canvas, UndoLeavesFillsAndClearTakesThemBack) {
  stroke({{0, 0}});
  drawing.draw(kFillTool);
  drawing.draw(kRed);
  // The dot is still black after the fill, so a fill colours the ground beneath the strokes.
  EXPECT_THAT(easel->colourAt({0, 0}), Is(kBlackRgb));
  drawing.draw(kUndo);
  // There is only one stroke to take back, so the second undo has nothing left and must not touch
  // the fill.
  drawing.draw(kUndo);
  EXPECT_THAT(easel->colourAt({0, 0}), Is(kRedRgb));
  drawing.draw(kClear);
  EXPECT_THAT(easel->colourAt({0, 0}), Is(kBlankRgb));
  // Clearing keeps the chosen tool and colour: a bare begin, without a position, fills with red
  // again.
  drawing.draw({.b = true});
  EXPECT_THAT(easel->colourAt({0, 0}), Is(kRedRgb));
}

TEST_F(Canvas, UndoRestoresEveryPixelHoweverFarBackItGoes) {
  // The fixed seed repeats the same strokes on each run, so a failure can be reproduced.
  Random random(1);
  const auto anywhere = [&] {
    return Point{1.0 * random.between(-600, 600), 1.0 * random.between(-600, 600)};
  };
  std::vector<std::shared_ptr<Bitmap>> before;
  const auto drawStrokes = [&](int count) {
    for (int i = 0; i < count; ++i) {
      // Taken before the stroke, so the back of the list is what the next undo has to bring back.
      before.push_back(easel->canvas->picture());
      drawing.draw({.bh = "D" + std::to_string(i % 8 + 1)});
      drawing.draw({.bh = "DD", .c = random.between(1, 6)});
      stroke({anywhere(), anywhere(), anywhere(), anywhere(), anywhere()});
    }
  };
  const auto undoStrokes = [&](int count) {
    for (int i = 0; i < count; ++i) {
      drawing.draw(kUndo);
      EXPECT_TRUE(easel->canvas->picture()->hasSamePixels(*before.back())) << before.size();
      before.pop_back();
    }
  };
  // The list goes from 20 to 15, then to 18, and ends empty. The three strokes added after undoing
  // check that history continues properly from an earlier state.
  drawStrokes(20);
  undoStrokes(5);
  drawStrokes(3);
  undoStrokes(18);
}

TEST_F(Canvas, TouchesAreThinnedRoundedDownAndFollowedToTheirEnd) {
  std::vector<std::string> sent;
  easel->canvas->sent.listen(
      [&](const DrawEvent& event) { sent.push_back(toJson(event, false).dump()); });
  easel->stroke({{0, 0}, {100, 0}});
  EXPECT_THAT(sent, testing::IsEmpty());

  easel->canvas->enableDraw();
  // Drawing right away: the stroke starts once the finger has moved, where it came down.
  Input& input = player.engine().input();
  const Point centre = easel->canvas->area().centre();
  // Half a pixel left of the centre tells rounding down from cutting off: -0.5 must be sent as -1,
  // not 0.
  input.touchDown(centre + Point{-0.5, 0.5});
  // Disabling only keeps new strokes from starting; the one under way is still sent up to its end.
  easel->canvas->disableDraw();
  for (const Point to : {Point{8, 0.5}, Point{16, 0.5}, Point{16.5, 0.5}, Point{20.5, 700.5}}) {
    input.touchMove(centre + to);
  }
  input.touchUp(centre + Point{21.5, 700.5});
  // Four moves give two move events: the touches at 8 and at 16.5, half a pixel past the last one
  // sent, produce none of their own.
  EXPECT_THAT(sent, ElementsAre(R"({"x":-1,"y":0,"b":true,"turnBased":false})",
                                R"({"x":16,"y":0,"m":true,"turnBased":false})",
                                R"({"x":20,"y":700,"m":true,"turnBased":false})",
                                R"({"x":21,"y":700,"e":true,"turnBased":false})"));
}

TEST_F(Canvas, TheDrawersPictureIsSavedOnceATurn) {
  // No turn has started, so this must save nothing; otherwise the count at the end would be 3.
  drawing.saveDrawing();
  for (int number = 0; number < 2; ++number) {
    drawing.startTurn({.imDrawer = true});
    // The dot moves from y 0 to y 100, so the two saved pictures can't be mistaken for one
    // another.
    stroke({{0, 100.0 * number}});
    drawing.saveDrawing();
    // The second save of a turn is ignored until startTurn allows another, so the file numbers run
    // 0, 1 without a gap.
    drawing.saveDrawing();
    const auto file = player.engine().documents().read(savedDrawingName(number));
    EXPECT_TRUE(Bitmap::decode(file.value())->hasSamePixels(*easel->canvas->picture()));
  }
  EXPECT_EQ(player.profile().getPicCount(), 2);
}

TEST_F(Canvas, AReleasedCanvasRecordsNothing) {
  drawing.draw("not a code at all!");
  // Even a code that can't be read counts as one, which gives the later check a value other than
  // zero to hold on to.
  EXPECT_EQ(drawing.drawCount(), 1);
  // Releases the canvas: the stroke, undo and save that follow must leave both counts alone.
  easel->canvas->clearAll();
  stroke({{0, 0}});
  easel->canvas->undo();
  easel->canvas->saveDrawing();
  EXPECT_EQ(drawing.drawCount(), 1);
  EXPECT_EQ(player.profile().getPicCount(), 0);
}

TEST_F(Canvas, AResumeReplaysWhatWasKeptOfTheSameTurnOnly) {
  // Runs the whole sequence of a resume, with only the word and the reply's drawing varying
  // between cases.
  const auto resume = [&](const std::string& word, const Json& drawData) {
    const KeptDrawing kept = drawing.setAside();
    drawing.clearTurn();
    drawing.startTurn({.drawer = "P1", .word = word});
    drawing.resume(kept, drawData);
  };
  stroke({{0, 0}});
  resume("house", Json::array());
  EXPECT_THAT(easel->colourAt({0, 0}), Is(kBlackRgb));
  // The word has changed, so the kept dot at {0, 0} is dropped and the count of 2 comes from the
  // reply's one-point stroke alone.
  resume("boat", Json::arrayOf(strokeCodes({{100, 0}})));
  EXPECT_THAT(easel->colourAt({0, 0}), Is(kBlankRgb));
  EXPECT_EQ(drawing.drawCount(), 2);
  EXPECT_THAT(easel->colourAt({100, 0}), Is(kBlackRgb));

  // A reply without any drawing replays nothing, not even what was kept.
  resume("boat", Json());
  EXPECT_THAT(easel->colourAt({100, 0}), Is(kBlankRgb));
  EXPECT_EQ(drawing.drawCount(), 0);
}

TEST_F(Canvas, AResumedDrawerKeepsOnlyWhatWasDrawnWhileTheReplyWasOnItsWay) {
  const DrawingTurn turn{.imDrawer = true};
  drawing.startTurn(turn);
  player.waitUntil("the canvas to settle", [this] { return !easel->canvas->isSettling(); });
  drawing.send({.bh = "D1"});
  easel->stroke({{0, 0}});
  // The drawer's own strokes are not recorded in an ordinary turn; recording begins with
  // awaitResume.
  EXPECT_EQ(drawing.drawCount(), 0);
  drawing.awaitResume();
  easel->stroke({{100, 0}});

  const KeptDrawing kept = drawing.setAside();
  drawing.startTurn(turn);
  drawing.resume(kept, Json::array({kRed}));
  EXPECT_THAT(easel->colourAt({0, 0}), Is(kBlankRgb));
  // The kept dot is replayed after the reply's red. D1 has a radius of 10 and would not reach 15
  // below the centre, so the size sent before awaitResume is not replayed.
  EXPECT_THAT(easel->colourAt({100, 15}), Is(kRedRgb));
}

TEST_F(Canvas, AReplayKeepsItsPaceCanBeSkippedAndEndsOnce) {
  int ends = 0;
  const auto start = [&](std::size_t batches) {
    ends = 0;
    drawing.startTurn({});
    drawing.setDrawingDataUnziped(DrawingBatches(batches, {kRed}));
    drawing.showOfflineDrawing([&] { ++ends; });
  };
  start(40);
  // At about one batch every 50 ms, 20 of the 40 are through after a second; the extra 20 ms keep
  // the check off the boundary.
  world.advance(1020);
  EXPECT_EQ(drawing.drawCount(), 20);
  world.advance(1000);
  EXPECT_EQ(ends, 1);
  // Skipping after the end must not report the end a second time.
  drawing.fastForward();
  world.advance(1000);
  EXPECT_EQ(ends, 1);

  start(40);
  drawing.fastForward();
  // Skipping replays the remaining batches at once, but the end is still reported later, within
  // the next second.
  world.advance(400);
  EXPECT_EQ(drawing.drawCount(), 40);
  EXPECT_EQ(ends, 0);
  world.advance(1000);
  EXPECT_EQ(ends, 1);

  // An empty drawing must report its end too, or whoever waits for it would hang.
  start(0);
  world.advance(100);
  EXPECT_EQ(ends, 1);
}

using Palette = Journey;

TEST_F(Palette, WhatIsLockedDoesNothingAndAPackUnlocksItsColours) {
  Player& player = world.addPlayer({.name = "Mia", .account = [](server::Account& account) {
                                      // With just these two owned, colour13 can be used while
                                      // colour07 and the roller stay locked.
                                      account.tools = {"D2", "DE"};
                                    }});
  const auto easel = Easel::setUp(player, true);
  const auto tap = [&](const std::string& label) {
    player.tapAt(player.waitFor(label).contentBounds().centre());
  };
  tap("colour07");
  tap("rollerup");
  easel->stroke({{0, 0}});
  tap("grey undoup");
  EXPECT_TRUE(easel->canvas->isPencil());
  EXPECT_FALSE(player.sees("colourselected"));
  EXPECT_THAT(easel->colourAt({0, 0}), Is(kBlackRgb));

  tap("colour13");
  easel->stroke({{0, 0}});
  EXPECT_THAT(easel->colourAt({0, 0}), Is(0xFECA8E));
}

TEST_F(Palette, TheEraserStartsSmallAndIgnoresColoursUntilABrushIsChosen) {
  Player& player = world.addPlayer();
  const auto easel = Easel::setUp(player, true);
  player.tap("eraserup");
  // getSize is half the stroke width: 35 belongs to the 70 of a plain DB, and 100 to the 200 of
  // size 1.
  EXPECT_EQ(easel->canvas->getSize(), 35);
  player.tap("eraser size 1");
  EXPECT_EQ(easel->canvas->getSize(), 100);
  player.waitUntilGone("erasersizepopup", 200);
  player.tap("colour02");
  EXPECT_TRUE(easel->canvas->getErazer());
  EXPECT_FALSE(player.sees("colourselected"));

  // Noted before the popup opens, so that one tap at the bare position both closes the popup and
  // picks the pen.
  const Point pen = player.waitFor("penup").contentBounds().centre();
  player.tap("eraserup");
  player.tapAt(pen);
  EXPECT_FALSE(player.sees("erasersizepopup"));
  EXPECT_TRUE(player.sees("pendown"));
  easel->stroke({{0, 0}});
  EXPECT_THAT(easel->colourAt({0, 0}), Is(kBlackRgb));
}

}  // namespace
}  // namespace quibbel::test
