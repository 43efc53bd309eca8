// The cost of drawing, which must not depend on how much has been drawn already.

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/paint/surface.h"
#include "engine/scene/stage.h"
#include "screens/game/canvas/mark.h"
#include "tests/support/easel.h"
#include "tests/support/world.h"
#include "tools/bench/figures.h"

namespace quibbel::bench {
namespace {

using Stroke = std::vector<Point>;

constexpr int kMarksInStroke = 50;
constexpr int kFewMarks = 100;
constexpr int kManyMarks = 20'000;
constexpr double kFrame = 1000.0 / 60;
constexpr int kRuns = 40;
/// The draw table's event and the canvas's mark, in lists that may be half empty.
constexpr double kBytesOfRecords = 2.0 * (sizeof(DrawEvent) + sizeof(canvas::Mark));

/// Wandering strokes, whose points lie as far apart as those of a hand.
std::vector<Stroke> scribbles(int marks) {
  // The seed is fixed, so every run draws the same strokes, and a smaller count gives the
  // beginning of what a larger one gives.
  Random random(1);
  std::vector<Stroke> strokes(marks / kMarksInStroke);
  for (Stroke& stroke : strokes) {
    Point at{1.0 * random.between(-400, 400), 1.0 * random.between(-400, 400)};
    double heading = random.between(0, 6);
    // This gives 49 points, one fewer than the marks of a stroke, so the totals rely on
    // strokeCodes returning one code more than there are points.
    while (std::ssize(stroke) < kMarksInStroke - 1) {
      stroke.push_back(at);
      // Farther than 400 from the origin the heading turns steadily, which bends the path into a
      // circle of radius about 37 (22 / 0.6) instead of letting it run on outwards.
      heading += at.length() > 400 ? 0.6 : random.between(-4, 4) / 10.0;
      at = at + Point{std::round(22 * std::cos(heading)), std::round(22 * std::sin(heading))};
    }
  }
  return strokes;
}

Json codesOf(const std::vector<Stroke>& strokes) {
  Json codes;
  for (const Stroke& stroke : strokes) {
    for (const std::string& code : test::strokeCodes(stroke)) codes.push(code);
  }
  return codes;
}

/// A player whose canvas holds this many marks.
class Drawer {
 public:
  Drawer(test::World& world, int marks)
      : player_(world.addPlayer()), easel_(test::Easel::setUp(player_, true)) {
    drawing().reconnectDrawData(codesOf(scribbles(marks)));
    // The first painting of all these marks happens here, before anything is timed.
    world.advance(3000);
    paint();
  }

  DrawTable& drawing() const { return easel_->drawing; }

  void paintWholeFrame() {
    easel_->group().setVisible(false);
    easel_->group().setVisible(true);
    paint();
  }

  void addMarks() {
    // There is a painting after every code, so the time covers a frame for each mark. The marks
    // stay, and the canvas grows a little with each call.
    for (const std::string& code : oneStroke_) {
      drawing().draw(code);
      paint();
    }
  }

  /// 0 when the mark is in the window at the first painting after its touch, and 1 otherwise.
  double framesUntilMarkShows() {
    constexpr Color kRed{1, 0, 0};
    easel_->canvas->setPaintColor(kRed);
    const Point at = easel_->canvas->area().centre();
    player_.engine().input().touchDown(at);
    paint();
    // The pixel is read before the touch ends, so a mark that appeared only on release would count
    // as late.
    const bool shows = window_->pixel(static_cast<int>(at.x), static_cast<int>(at.y)) == kRed;
    player_.engine().input().touchUp(at);
    return shows ? 0 : 1;
  }

  /// With each tool, strokes pile up one at a time, and each is undone and drawn again.
  double slowestUndo() {
    double slowest = 0;
    for (int tool = 1; tool <= 8; ++tool) {
      drawing().draw({.bh = fmt::format("D{}", tool)});
      // Eight strokes for each of eight tools make 64 cases, of which the slowest counts.
      for (const Stroke& stroke : scribbles(8 * kMarksInStroke)) {
        slowest = std::max(slowest, undoAndRedraw(codesOf({stroke})));
      }
    }
    // Later figures draw on this same canvas and should not do so with the last tool tried.
    drawing().canvas().setDefaultBrush();
    return slowest;
  }

 private:
  // The fastest of three runs is taken, to leave out chance delays. The stroke is drawn again
  // after each undo, so it is there for the next run and remains under the strokes that follow.
  double undoAndRedraw(const Json& stroke) {
    double fastest = std::numeric_limits<double>::infinity();
    drawing().reconnectDrawData(stroke);
    for (int run = 0; run < 3; ++run) {
      // Shows the stroke outside the timed part, which then holds only the undo and its painting.
      paint();
      fastest = std::min(fastest, fastestOf(1, [&] {
                           drawing().canvas().undo();
                           paint();
                         }));
      drawing().reconnectDrawData(stroke);
    }
    return fastest;
  }

  Stage& stage() const { return player_.engine().stage(); }
  void paint() { stage().paint(*window_); }

  // Declared before `easel_`, which the constructor sets up from it, as members are initialised in
  // this order.
  test::Player& player_;
  std::shared_ptr<test::Easel> easel_;
  std::shared_ptr<Bitmap> window_ = Bitmap::blank(1080, 1920);
  std::vector<std::string> oneStroke_ = test::strokeCodes({{0, 0}, {20, 10}, {40, 0}, {60, 10}});
};

void drawWithBareCairo(Bitmap& target, const std::vector<Stroke>& strokes) {
  const Cairo cairo = newCairo(target.surface()->pixels());
  // The scribbles are centred on the origin, so it is moved to the middle of the bitmap.
  cairo_translate(cairo.get(), target.size().width / 2, target.size().height / 2);
  cairo_set_line_cap(cairo.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cairo.get(), 40);
  for (const Stroke& stroke : strokes) {
    Point from = stroke.front();
    for (const Point to : stroke) {
      cairo_move_to(cairo.get(), from.x, from.y);
      cairo_line_to(cairo.get(), to.x, to.y);
      // Each segment is stroked by itself, one drawing operation for each point; a single path for
      // the whole stroke would be another measure. The first segment has no length and leaves a
      // dot, thanks to the round caps.
      cairo_stroke(cairo.get());
      from = to;
    }
  }
}

Figure costOfManyCodes(DrawTable& drawing) {
  const std::vector<Stroke> strokes = scribbles(5000);
  const Json codes = codesOf(strokes);
  const auto bare = Bitmap::blank(1080, 1152);
  const auto apply = [&] {
    // Clearing first makes each run start afresh instead of adding its codes to those of the run
    // before.
    drawing.clearTurn();
    drawing.reconnectDrawData(codes);
  };
  return compare("5,000 codes at once, and bare Cairo", 2, 7, apply,
                 [&] { drawWithBareCairo(*bare, strokes); });
}

Figure memoryOfMarks(DrawTable& drawing) {
  const auto allocated = [] {
    const auto heap = mallinfo2();
    // The heap counts blocks that it maps separately, as it does large ones, apart from the rest,
    // so a big list would be missed without `hblkhd`.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  // Made before the first reading and alive until after the second, so the codes themselves do not
  // count as memory of the marks.
  const Json codes = codesOf(scribbles(kManyMarks));
  const double before = allocated();
  drawing.reconnectDrawData(codes);
  return {"Memory for each of 20,000 further marks", (allocated() - before) / kManyMarks,
          kBytesOfRecords, "bytes"};
}

}  // namespace

Figures canvasFigures() {
  test::World world;
  Drawer few(world, kFewMarks);
  Drawer many(world, kManyMarks);
  // Items in braces are evaluated in the order written, and the order matters: memoryOfMarks adds
  // another 20,000 marks to `many`, and costOfManyCodes clears the drawing of `few`, so both come
  // after the figures that need the original counts.
  return {
      compare(
          "A frame at 20,000 marks, and at 100", 1.2, kRuns, [&] { many.paintWholeFrame(); },
          [&] { few.paintWholeFrame(); }),
      compare(
          "Five new marks at 20,000 marks, and at 100", 1.2, kRuns, [&] { many.addMarks(); },
          [&] { few.addMarks(); }),
      {"The slowest undo at 20,000 marks, with any tool", many.slowestUndo(), kFrame, "ms"},
      {"Frames between a touch and its mark", many.framesUntilMarkShows(), 0, "frames"},
      memoryOfMarks(many.drawing()),
      costOfManyCodes(few.drawing()),
  };
}

}  // namespace quibbel::bench
