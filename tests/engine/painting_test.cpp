/*
 * Paints small scenes into memory and checks the pixels. Many tests reach the same picture by two
 * routes that must agree: a window repainted in part against a fresh capture, a painted stage
 * against a snapshot, or the engine's own pixel loops against cairo, which takes over behind a
 * mask. Others draw a scene repeatedly so that kept copies come into play, then change it and look
 * for stale pixels. The remainder cover hostile numbers, drawing marks and the reading and writing
 * of picture files.
 */
#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "engine/paint/kept_copies.h"
#include "engine/paint/painter.h"
#include "engine/paint/raster.h"
#include "engine/scene/bitmap_view.h"
#include "engine/text/text.h"
#include "tests/engine/stage_fixture.h"

namespace quibbel::test {
namespace {

// Each channel may be off by just under 0.03, some seven steps of 255. The channels found are
// written out for the failure message.
MATCHER_P(LooksLike, expected, "") {
  *result_listener << arg.r << " " << arg.g << " " << arg.b << " " << arg.a;
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                   std::abs(arg.b - expected.b), std::abs(arg.a - expected.a)}) < 0.03;
}

// Smoothed edges may round differently where a repainted area cuts through them.
bool lookAlike(const Bitmap& first, const Bitmap& second) {
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      // Only red is compared, so a scene checked this way must show its differences in red. The
      // second bitmap must be at least as large as the first, whose size sets the loops.
      if (std::abs(first.pixel(x, y).r - second.pixel(x, y).r) > 0.1) return false;
    }
  }
  return true;
}

class PaintingTest : public StageFixture {
 protected:
  // A red frame whose neighbours in the sheet are green.
  static SheetFrame redFrame() {
    // Forty pixels of green border the frame on each side. Pure red has no green in it, so any
    // green found in a painted frame comes from sampling past its edge.
    const auto bitmap = Bitmap::blank(120, 120);
    Painter painter(*bitmap);
    painter.clear(kGreen);
    painter.fillRect({40, 40, 40, 40}, kRed);
    return {std::make_shared<ImageSheet>(
        bitmap, std::vector<ImageSheet::Frame>{{"red", {40, 40, 40, 40}}})};
  }

  Color colorAt(int x, int y) { return stage.capture()->pixel(x, y); }
};

TEST_F(PaintingTest, RepaintsOnlyWhatChangedAndLeavesNoTrace) {
  const Group panel = newContainer(root, {100, 100}, {120, 120});
  const Group group = newGroup(panel);
  const Image image = newImage(group, redFrame());
  const Text label = newLabel(group, {.text = "Fjord", .at = {0, 30}});
  const Shape disc = newCircle(root, {.at = {130, 100}, .radius = 20});
  const auto canvas = Bitmap::blank(400, 400);
  const BitmapView view = newBitmapView(root, canvas, {.at = stage.centre()});
  // The stage is 400 wide, and 148 is 400 times 0.37. The later captures at 0.37 therefore match
  // this window pixel for pixel. A window seen for the first time is painted whole.
  const auto window = Bitmap::blank(148, 148);
  EXPECT_THAT(stage.paint(*window), testing::ElementsAre(Rect{0, 0, 148, 148}));

  const std::vector<Callback> changes{
      [&] {
        image.moveBy({7.3, -3});
      },
      [&] { group.setRotation(30); },
      [&] { label.setText("i"); },
      [&] { label.setOutline(kRed, 12); },
      [&] {
        panel.setVisible(false), image.moveBy({-30, 0});
      },
      [&] { panel.setVisible(true); },
      [&] { disc.toBack(); },
      [&] { root.insert(image); },
      [&] { disc.setStroke(kRed, 16); },
      [&] { group.remove(); },
      [&] {
        // Drawing on the bitmap does not by itself tell the stage, so the view names the area to
        // repaint. From 40 to 60 it just bounds a disc of radius 10 around 50.
        Painter(*canvas).fillDisc({50, 50}, 10, kRed), view.invalidate({40, 40, 20, 20});
      },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    // Everything that changes lies in the left half of the stage. The panel ends at 160, which is
    // about 59 in the window, so an area reaching 74 would mean that too much was repainted.
    for (const Rect& area : stage.paint(*window)) EXPECT_LT(area.right(), 74) << i;
    EXPECT_TRUE(lookAlike(*window, *stage.capture(0.37))) << i;
  }

  // Setting the position it already has, or adding an area that draws nothing, must not cause any
  // painting.
  disc.setPosition(disc.position());
  newHitArea(root, stage.centre(), stage.size());
  EXPECT_THAT(stage.paint(*window), testing::IsEmpty());
}

TEST_F(PaintingTest, SkipsOnlyWhatAPanelReallyHides) {
  // A card with round corners and a hole, large enough for its pixels to lie in huge pages.
  const auto card = Bitmap::blank(760, 760);
  Painter painter(*card);
  painter.fillRect({0, 0, 760, 760}, kGreen, 40);
  // This cuts the hole. At half size, with the card's corner at 10, it lies from 160 to 210 across
  // and 20 to 35 down on the stage.
  painter.clip({300, 20, 100, 30});
  painter.clear();
  // The red fills the stage beneath the card. If the card were taken to hide all of it, red would
  // be lacking in the corners and the hole.
  square(root, stage.centre(), 400, kRed);
  const Group holder = newGroup(root);
  const Image panel = newImage(holder, card, {.at = stage.centre(), .size = Size{380, 380}});
  square(root, stage.centre(), 50);

  // Each step touches something that decides whether the panel hides what is beneath: whole-pixel
  // position, a parent's alpha, tint, rotation, scale, an emptied frame and rounded corners.
  const std::vector<Callback> changes{
      [&] {
        panel.moveBy({3.5, -2.5});
      },
      [&] { holder.setAlpha(0.5); },
      [&] { holder.setAlpha(1), panel.setTint(kWhite.withAlpha(0.5)); },
      [&] { panel.setTint(kWhite), panel.setRotation(10); },
      [&] { panel.setRotation(0), holder.setScale(1.03); },
      [&] { panel.setFrame({}); },
      [&] {
        newRect(holder,
                {.at = stage.centre(), .size = {390, 390}, .fill = kGreen, .cornerRadius = 30});
      },
  };
  // Centred on the origin, this container spans -400 to 400. A snapshot of it is 800 wide with the
  // stage's corner at 400, and drawing it at -400 brings that corner back to the window's.
  const Group everything = newContainer(stage.systemLayer(), {}, {800, 800});
  everything.insert(root);
  const auto window = Bitmap::blank(400, 400);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // Bringing the window up to date first makes the second paint deal with the change alone.
    stage.paint(*window);
    changes[i]();
    stage.paint(*window);
    // A snapshot paints every object.
    const auto plain = Bitmap::blank(400, 400);
    Painter(*plain).drawDirectly(*stage.snapshot(everything), {-400, -400, 800, 800});
    EXPECT_TRUE(lookAlike(*window, *plain)) << i;
    // The capture repaints the whole scene, so it can fail where the partly repainted window
    // passes, and the other way round.
    EXPECT_TRUE(lookAlike(*stage.capture(), *plain)) << i;
  }
}

TEST_F(PaintingTest, TurnsAndZoomsPicturesAlikeWithAndWithoutAMask) {
  // Behind a mask the drawing library does the work, and elsewhere our own loops.
  const auto picture = Bitmap::blank(61, 47);
  Painter(*picture).fillRect({0, 0, 40, 47}, kRed.withAlpha(0.8));
  Painter(*picture).fillDisc({45, 20}, 14, kWhite);
  const auto white = Bitmap::blank(800, 800);
  Painter(*white).clear(kWhite);
  square(root, stage.centre(), 400, {0.3, 0.3, 0.3});
  const Group holder = newGroup(root);
  // At 1.7 times its size the picture is about 104 wide around 30.25, so it sticks out past the
  // stage's left edge and the loops have to cut it there.
  const Image image = newImage(holder, picture, {.at = {30.25, 200}});
  image.setAlpha(0.9);
  image.setScale(1.7);
  // One that is drawn as it is, such as a canvas, but zoomed; its edges lie on whole pixels.
  newBitmapView(holder, picture, {.at = {300, 300}}).setScale(2);
  for (const double angle : {17.0, 90.0, 225.0}) {
    image.setRotation(angle);
    holder.setMask(std::nullopt);
    const auto ours = stage.capture();
    // The mask is white and centred on the holder's origin, so it reaches 400 and covers the whole
    // stage. It hides nothing and changes only the route by which the pictures are drawn.
    holder.setMask(Mask{.bitmap = white});
    EXPECT_TRUE(lookAlike(*ours, *stage.capture())) << angle;
  }
}

TEST_F(PaintingTest, PicturesAndVeilsAtRestLookAsTheDrawingLibraryDrawsThem) {
  // Clear at both ends, soft at its sides, plain inside an outline at the top, then translucent
  // and then striped.
  const auto picture = Bitmap::blank(120, 80);
  Painter(*picture).fillRect({10, 0, 100, 30}, Color{0.2, 0.6, 0.9}, 12);
  Painter(*picture).strokeRect({12, 2, 96, 26}, kWhite, 4, 10);
  {
    Painter translucent(*picture);
    translucent.clip({0, 30, 120, 10});
    translucent.clear(kGreen.withAlpha(0.4));
  }
  // Stripes three wide with gaps of three make runs too short for any long stretch of one kind;
  // the translucent stripe added next fills one of the gaps.
  for (double x = 10; x < 110; x += 6) Painter(*picture).fillRect({x, 40, 3, 40}, kRed);
  Painter(*picture).fillRect({13, 40, 3, 40}, kWhite.withAlpha(0.5));
  // The squares put different colours under each veil and picture, so a wrong blend cannot hide
  // behind a uniform background.
  for (double x = 0; x < 400; x += 50) square(root, {x, x}, 60, {0, x / 400, 0.5});
  const Group holder = newGroup(root);
  const Image image = newImage(holder, picture, {.at = {200, 150}});
  newRect(holder, {.at = stage.centre(), .size = stage.size(), .fill = kBlack.withAlpha(0.4)});
  newRect(holder, {.at = stage.centre(), .size = stage.size(), .fill = kRed.withAlpha(0.3)});
  square(holder, {300, 300}, 40, kGreen.withAlpha(0.5));
  // Round boxes whose sides fall between pixels, translucent and opaque.
  newRect(holder, {.at = {120.3, 260.6},
                   .size = {150.4, 120.7},
                   .fill = kRed.withAlpha(0.6),
                   .cornerRadius = 20});
  newRect(holder, {.at = {290.7, 80.2}, .size = {140.5, 90.3}, .fill = kWhite, .cornerRadius = 12});
  newRect(holder, {.at = stage.centre(), .size = stage.size(), .fill = kWhite.withAlpha(0.2)});
  // A label large enough to be laid past the drawing library.
  newLabel(holder, {.text = "Quibbel quibbel", .at = {200, 340}, .fontSize = 60});

  // Its centre lies at the holder's origin.
  const auto white = Bitmap::blank(800, 800);
  Painter(*white).clear(kWhite);
  const auto compare = [&](const char* what) {
    holder.setMask(std::nullopt);
    const auto ours = stage.capture();
    // Behind a mask, the drawing library paints all of it.
    holder.setMask(Mask{.bitmap = white});
    const auto theirs = stage.capture();
    double worst = 0;
    for (int y = 0; y < ours->height(); ++y) {
      for (int x = 0; x < ours->width(); ++x) {
        const Color one = ours->pixel(x, y);
        const Color other = theirs->pixel(x, y);
        // The largest difference in red, green or blue over the whole stage is kept, so a single
        // stray pixel is enough to fail.
        worst = std::max({worst, std::abs(one.r - other.r), std::abs(one.g - other.g),
                          std::abs(one.b - other.b)});
      }
    }
    // Half a step of slack means that two steps of 255 pass as rounding and three do not.
    EXPECT_LE(worst, 2.5 / 255) << what;
  };
  compare("as drawn");
  image.setAlpha(0.6);
  compare("faded");
}

// Veils, panels and pictures are laid without the drawing library, several pixels at a time where
// the processor can. Every pixel must come out as the library lays it, whatever lies beneath, and
// also in the last few pixels of a row.
class RasterTest : public testing::Test {
 protected:
  // In the 259 by 256 ground this leaves three columns free on the left, six on the right and one
  // row on top, where an overrun would show. Its width is 31 eights and two over, so each row ends
  // in a short remainder.
  static constexpr Rect kArea{3, 1, 250, 255};

  // Every value of each channel, in rows of a width that eight does not divide.
  static std::shared_ptr<Bitmap> ground() {
    auto bitmap = Bitmap::blank(259, 256);
    // The row gives the top byte and the column the next one. 256 rows and 259 columns run through
    // all their values, and the mask wraps columns 256 to 258 round to 0 to 2.
    fill(bitmap->surface()->pixels(), [](std::uint32_t x, std::uint32_t y) {
      return y << 24 | (x & 0xFF) << 16 | ((x ^ y) & 0xFF) << 8 | ((x + y) & 0xFF);
    });
    return bitmap;
  }

  static void fill(const Pixels& pixels, auto pixelAt) {
    for (int y = 0; y < sizeOf(pixels).height; ++y) {
      for (int x = 0; x < sizeOf(pixels).width; ++x) rowOf(pixels, y)[x] = pixelAt(x, y);
    }
    // The pixels were written behind cairo's back, so it has to be told before it reads the
    // surface again.
    cairo_surface_mark_dirty(pixels.get());
  }

  static void layWithCairo(const Bitmap& target, const Pixels& source, cairo_extend_t extend) {
    const Cairo cairo = newCairo(target.surface()->pixels());
    // The source's corner is put on the area's corner. With repeat a single pixel then fills the
    // area, and with none a picture is laid once.
    cairo_set_source_surface(cairo.get(), source.get(), kArea.x, kArea.y);
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), extend);
    cairo_rectangle(cairo.get(), kArea.x, kArea.y, kArea.width, kArea.height);
    cairo_fill(cairo.get());
    // Cairo may hold drawing back, so it is flushed before the rows are read directly.
    cairo_surface_flush(target.surface()->pixels().get());
  }

  static void expectSame(const Bitmap& ours, const Bitmap& theirs, const std::string& what) {
    for (int y = 0; y < ours.height(); ++y) {
      // The rows must be equal bit for bit, with no tolerance. The assertion leaves this function
      // at the first row that differs, so one bad blend does not flood the output.
      ASSERT_TRUE(std::ranges::equal(rowOf(ours.surface()->pixels(), y),
                                     rowOf(theirs.surface()->pixels(), y)))
          << what << ", row " << y;
    }
  }
};

TEST_F(RasterTest, TranslucentColoursAreLaidAsTheDrawingLibraryLaysThem) {
  for (const std::uint32_t alpha : {1, 0x40, 0x66, 0x80, 0xCC, 0xFE}) {
    // Whole 255ths, so that both are given exactly the same colour.
    for (const std::uint32_t red : {0U, alpha / 2}) {
      const auto ours = ground();
      // blendColour takes a plain colour, while the source pixel below holds red already
      // multiplied by alpha. For alpha 128 and red 64 this gives 64 / (128 / 255) / 255 = 0.5, and
      // half of 128 is 64 again.
      blendColour(ours->surface()->pixels(), kArea,
                  {red / (alpha / 255.0) / 255, 0, 0, alpha / 255.0});
      const auto theirs = ground();
      const Pixels source = newPixels(1, 1);
      rowOf(source, 0)[0] = alpha << 24 | red << 16;
      cairo_surface_mark_dirty(source.get());
      layWithCairo(*theirs, source, CAIRO_EXTEND_REPEAT);
      expectSame(*ours, *theirs, fmt::format("alpha {}, red {}", alpha, red));
    }
  }
}

TEST_F(RasterTest, PicturesAreLaidAsTheDrawingLibraryLaysThem) {
  // Pixels of every alpha, in runs of every length, with clear, solid and plain stretches.
  const Pixels picture = newPixels(static_cast<int>(kArea.width), static_cast<int>(kArea.height));
  fill(picture, [](std::uint32_t x, std::uint32_t y) -> std::uint32_t {
    // The clear run at the start of a row is 0 to 6 pixels long, depending on the row, so what
    // follows begins at shifting offsets. Columns 241 to 249 are clear in each row.
    if (x < y % 7 || x > 240) return 0;
    if (y % 5 == 0) return 0xFF102030;
    if (y % 5 == 1 && x > 20 && x < 200) return 0x80402010;
    const std::uint32_t alpha = (x * 7 + y * 13) & 0xFF;
    // Colours are stored multiplied by alpha and must not exceed it. Here x is at most 240 and y
    // at most 254, so alpha * x / 255 and alpha * y / 255 stay within it.
    return alpha << 24 | (alpha * x / 255) << 16 | (alpha * y / 255) << 8 | (alpha / 3);
  });
  const auto ours = ground();
  blendPicture(ours->surface()->pixels(), areaOf(ours->size()), picture, {kArea.x, kArea.y});
  const auto theirs = ground();
  layWithCairo(*theirs, picture, CAIRO_EXTEND_NONE);
  expectSame(*ours, *theirs, "picture");
}

TEST_F(PaintingTest, WhatIsKeptOfAPictureGoesOnceItIsDrawnOn) {
  const auto picture = Bitmap::blank(120, 80);
  Painter(*picture).fillRect({10, 0, 100, 80}, kRed);
  newImage(root, picture, {.at = {100, 100}});
  const auto canvas = Bitmap::blank(120, 80);
  Painter(*canvas).fillRect({10, 0, 100, 80}, kRed);
  const BitmapView view = newBitmapView(root, canvas, {.at = {250, 250}});
  view.setRotation(30);
  // A turned picture is kept as it lies once it has been drawn twice in the same place.
  stage.capture();
  stage.capture();

  // The image begins at 40, so pixel 43 shows its column 3, which was clear before. It turns white
  // only if what was remembered about clear columns goes along with the old colours.
  for (const auto& bitmap : {picture, canvas}) Painter(*bitmap).clear(kWhite);
  view.invalidate(Rect::around({}, {120, 80}));
  const auto window = stage.capture();
  EXPECT_THAT(window->pixel(43, 100), LooksLike(kWhite));
  EXPECT_THAT(window->pixel(250, 250), LooksLike(kWhite));
}

TEST_F(PaintingTest, WhatIsKeptReadyForTheNextFrameFollowsEveryChange) {
  // Panels that hide one another, and a turned picture and a mask, which are kept as they lie on
  // the window once they have been drawn twice in the same place.
  square(root, stage.centre(), 400, kRed);
  square(root, {150, 200}, 300, kGreen);
  const Shape front = square(root, {120, 160}, 120, kWhite);
  const auto picture = Bitmap::blank(61, 47);
  Painter(*picture).fillRect({0, 0, 40, 47}, kRed.withAlpha(0.8));
  Painter(*picture).fillDisc({45, 20}, 14, kWhite);
  const Image image = newImage(root, picture, {.at = {250.5, 120}});
  image.setRotation(17);
  image.setScale(1.3);
  const auto disc = Bitmap::blank(80, 80);
  Painter(*disc).fillDisc({40, 40}, 40, kWhite);
  const Group masked = newGroup(root, {300, 300});
  square(masked, {}, 90, {0, 0, 1});
  masked.setMask(Mask{.bitmap = disc, .offset = {10.5, 0}});

  // The empty steps let a second drawing in the same place make a copy and later ones use it. Each
  // real change then has to do without the copy from the old place, angle or mask.
  const std::vector<Callback> changes{
      [] {},
      [] {},
      [&] {
        image.moveBy({5.5, 3});
      },
      [] {},
      [&] {
        image.setRotation(40), masked.setMask(Mask{.bitmap = disc, .scale = {0.8, 1.2}});
      },
      [] {},
      [&] {
        // The front square moves from 60 to 180 across to 150 to 270. The green it had hidden
        // between 60 and 150 must be painted again.
        front.moveBy({90, 0}), masked.moveBy({-40, 0});
      },
      [] {},
  };
  const Group everything = newContainer(stage.systemLayer(), {}, {800, 800});
  everything.insert(root);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    // A window other than the last one is painted whole.
    const auto window = Bitmap::blank(400, 400);
    // A fresh window leaves nothing from the last frame to lean on, so whatever is wrongly skipped
    // stays black.
    stage.paint(*window);
    const auto plain = Bitmap::blank(400, 400);
    Painter(*plain).drawDirectly(*stage.snapshot(everything), {-400, -400, 800, 800});
    EXPECT_TRUE(lookAlike(*window, *plain)) << i;
  }
}

TEST_F(PaintingTest, CopiesOfPicturesThatHaveLeftTheWindowGo) {
  // Busy indicators come and go, each turned a little further than the last, and each is drawn in
  // the same place twice, which keeps a copy of it ready.
  const auto picture = Bitmap::blank(60, 60);
  Painter(*picture).fillDisc({30, 30}, 30, kWhite.withAlpha(0.5));
  // The limit at the end is a fifth of these: 60 copies of 120 by 120, or 864,000 pixels.
  constexpr int kShown = 300;
  for (int shown = 0; shown < kShown; ++shown) {
    const Image image = newImage(root, picture, {.at = stage.centre()});
    // Each indicator is turned three degrees past the last, so the copy just made does not fit the
    // next one.
    image.setRotation(1 + 3 * shown);
    stage.capture();
    stage.capture();
    image.remove();
  }
  // Each copy covers no more than 120 by 120 pixels of the window; only those of the last few
  // indicators stay.
  EXPECT_LT(pixelsInPlacedCopies(), 0.2 * kShown * 120 * 120);
}

TEST_F(PaintingTest, TurnedPicturesStayRightWhenNotAllOfThemCanBeKept) {
  // Each covers the whole window, of which the copies kept ready hold no more than three.
  std::vector<Image> images;
  for (const Color color : {kRed, kGreen, Color{0, 0, 1}, kWhite}) {
    // Half of 600 is 300, more than the 283 from the stage's centre to its corners. Each picture
    // thus covers the stage at any angle, and all points of the window should show the same blend.
    const auto picture = Bitmap::blank(600, 600);
    Painter(*picture).clear(color.withAlpha(0.5));
    images.push_back(newImage(root, picture, {.at = stage.centre()}));
    images.back().setRotation(10.0 * static_cast<double>(images.size()));
  }
  const Group everything = newContainer(stage.systemLayer(), {}, {800, 800});
  everything.insert(root);
  for (int frame = 0; frame < 5; ++frame) {
    // Hiding one picture and turning another after three frames changes which copies are of use,
    // while the rest must stay right.
    if (frame == 3) images[0].setVisible(false), images[2].setRotation(45);
    const auto window = Bitmap::blank(1200, 1200);
    stage.paint(*window);
    // The window starts black; a snapshot starts clear.
    const Color clear = stage.snapshot(everything)->pixel(400, 400);
    // pixel gives the colour apart from its alpha, so multiplying the two lays it over black. Four
    // layers of one half have an alpha of 1 - 0.5^4 = 0.9375, and three have 0.875.
    const Color expected{clear.r * clear.a, clear.g * clear.a, clear.b * clear.a};
    for (const int at : {10, 600, 1190}) {
      EXPECT_THAT(window->pixel(at, at), LooksLike(expected)) << frame;
    }
  }
}

TEST_F(PaintingTest, FramesNeverShowTheirNeighbours) {
  const Image image = newImage(root, redFrame(), {.at = {200.3, 200.6}});
  // Together with the capture at 0.4, the scale of 0.3 shrinks the frame to about five pixels,
  // where averaging reaches furthest across the sheet. At 2.5 the frame is also turned.
  for (const double scale : {1.0, 0.3, 2.5}) {
    image.setScale(scale);
    image.setRotation(scale > 1 ? 20 : 0);
    const auto picture = stage.capture(0.4);
    // Pixel 80 at a scale of 0.4 is the stage's 200, well inside the frame; the loop then runs
    // along the whole row and over both of its edges.
    EXPECT_THAT(picture->pixel(80, 80), LooksLike(kRed));
    for (int x = 0; x < picture->width(); ++x) ASSERT_EQ(picture->pixel(x, 80).g, 0) << scale;
  }
}

TEST_F(PaintingTest, FineDetailIsAveragedInASmallWindow) {
  const auto lines = Bitmap::blank(400, 400);
  // Columns are white and clear by turns. At 0.23 a window pixel spans more than four of them and
  // must come out near one half, where picking single columns would give 0 or 1.
  for (double x = 0; x < 400; x += 2) Painter(*lines).fillRect({x, 0, 1, 400}, kWhite);
  newImage(root, lines, {.at = stage.centre()});
  const auto picture = stage.capture(0.23);
  for (int x = 2; x < 90; ++x) ASSERT_NEAR(picture->pixel(x, 40).r, 0.5, 0.12);
}

TEST_F(PaintingTest, TintGreyscaleAlphaAndMasksApplyThroughGroups) {
  const Group group = newGroup(root, {200, 200});
  const Image image = newImage(group, redFrame());
  image.setTint({0.5, 1, 1});
  EXPECT_THAT(colorAt(200, 200), LooksLike(Color{0.5, 0, 0}));
  group.setGreyscale();
  // Greyscale comes after the tint: the weight of red, 0.3, times the tinted 0.5 is 0.15 in each
  // channel.
  EXPECT_THAT(colorAt(200, 200), LooksLike(Color{0.15, 0.15, 0.15}));
  group.setGreyscale(false);
  group.setAlpha(0.5);
  EXPECT_THAT(colorAt(200, 200), LooksLike(Color{0.25, 0, 0}));

  // Opaque, white on its left: turned by a quarter it lets the top through.
  const auto mask = Bitmap::blank(20, 20);
  Painter(*mask).clear(kBlack);
  Painter(*mask).fillRect({0, 0, 10, 20}, kWhite);
  // The scale applies before the turn: 40 by 20 becomes 20 across and 40 down, from 190 to 210 and
  // 180 to 220. Its white side is then the upper half, and 215 lies outside the mask though inside
  // the image. The black half is opaque, so brightness and not just alpha decides what shows.
  group.setMask(Mask{.bitmap = mask, .scale = {2, 1}, .rotation = 90});
  EXPECT_THAT(colorAt(200, 190), LooksLike(Color{0.25, 0, 0}));
  EXPECT_THAT(colorAt(200, 210), LooksLike(kBlack));
  EXPECT_THAT(colorAt(215, 190), LooksLike(kBlack));
}

TEST_F(PaintingTest, ASnapshotHoldsWhatLiesOffScreenAndSurvivesAsPng) {
  const Group group = newGroup(root, {-500, 0});
  square(group, {}, 40, kRed);
  square(group, {40, 0}, 20, kGreen);
  const auto picture = stage.snapshot(group);
  // The squares reach from -20 to 20 and from 30 to 50, which makes 70 by 40. Pixel 60 across is
  // 40 in the group, the centre of the green one, and at row 2 it is above that square.
  EXPECT_EQ(picture->size(), (Size{70, 40}));
  EXPECT_THAT(picture->pixel(60, 20), LooksLike(kGreen));
  EXPECT_THAT(picture->pixel(60, 2), LooksLike(kTransparent));
  EXPECT_TRUE(Bitmap::decode(picture->encodePng())->hasSamePixels(*picture));
}

TEST(PngTest, PicturesComeBackAsTheyWereAndOpaqueOnesLoseTheirAlpha) {
  const auto translucent = Bitmap::blank(30, 20);
  Painter(*translucent).fillRect({0, 0, 30, 10}, Color{0.2, 0.6, 0.9}.withAlpha(0.3));
  Painter(*translucent).fillRect({5, 5, 10, 10}, kRed.withAlpha(0.8), 4);
  const auto opaque = Bitmap::blank(30, 20);
  Painter(*opaque).fillRect({0, 0, 30, 20}, kWhite);
  // The rounded corners blend into white that is already opaque, so the picture stays without any
  // translucent pixel.
  Painter(*opaque).fillRect({5, 5, 10, 10}, kGreen, 4);
  // The type of colour follows the signature, the header's length and name, size and depth.
  constexpr std::size_t kColourType = 25;
  // Type 6 is colour with alpha and type 2 colour without. The byte sits at 8 + 4 + 4 + 8 + 1 =
  // 25.
  for (const auto& [picture, type] : {std::pair(translucent, 6), std::pair(opaque, 2)}) {
    const std::string png = picture->encodePng();
    ASSERT_GT(png.size(), kColourType);
    EXPECT_EQ(png[kColourType], type);
    EXPECT_TRUE(Bitmap::decode(png)->hasSamePixels(*picture));
  }
}

TEST_F(PaintingTest, HostileNumbersSpoilNothingElse) {
  using Limits = std::numeric_limits<double>;
  const SheetFrame frame = redFrame();
  const auto bitmap = frame.sheet->bitmap();
  // One value at a time goes into positions, sizes, scales, angles, masks and fills, covering
  // not-a-number, infinity, huge, tiny and zero.
  for (const double bad : {Limits::quiet_NaN(), Limits::infinity(), -1e300, 1e12, 1e5, 1e-9, 0.0}) {
    const Group group = newGroup(root);
    newImage(group, frame, {.at = {bad, 1}});
    newImage(group, frame, {.size = Size{bad, 30}});
    newImage(group, frame).setScale(bad, 1);
    newImage(group, frame).setRotation(bad);
    newImage(group, frame).setMask(Mask{.bitmap = bitmap, .scale = {bad, 1}});
    square(newContainer(group, {}, {bad, bad}), {});
    newLine(group, {.to = {bad, 5}, .width = bad, .fill = StripeFill{.stripe = bad, .angle = bad}});
    newCircle(group, {.radius = bad, .fill = ImageFill{bitmap}});
    newLabel(group, {.text = "x", .fontSize = bad, .width = bad}).setScale(bad);
    // The good square comes last. A cairo context that has met an invalid matrix ignores later
    // drawing, so this square would vanish if an earlier object had spoilt the context.
    square(group, {200, 200}, 20, kGreen);
    EXPECT_THAT(stage.capture(0.1)->pixel(20, 20), LooksLike(kGreen)) << bad;
    // Hit testing has to get past the same broken objects to find the square.
    EXPECT_FALSE(input.objectsAt({200, 200}).empty());
    group.remove();
  }
}

TEST(PainterTest, DrawsTheMarksOfTheDrawingTools) {
  const auto stamp = Bitmap::blank(8, 8);
  Painter(*stamp).clear(kWhite);
  const auto canvas = Bitmap::blank(100, 100);
  Painter painter(*canvas);
  // A line without length still leaves a round dot of radius 8: (15, 10) is 5 from its centre and
  // red, (17, 17) nearly 10 away and clear.
  painter.drawLine({10, 10}, {10, 10}, 16, kRed);
  painter.drawBitmap(*stamp, {30, 0, 20, 20}, {.tint = kGreen});
  painter.fillDisc({70, 10}, 10, ImageFill{stamp, kRed});
  // The band runs from 30 to 70 with stripes of 6 and gaps of 4. Row 43 is 3 into its period of 10
  // and red; row 48 is 8 into it and clear.
  painter.drawLine({0, 50}, {100, 50}, 40, StripeFill{kRed, 6, 4, 0});

  const std::vector<std::pair<Point, Color>> expected{
      {{15, 10}, kRed},        {{17, 17}, kTransparent}, {{40, 10}, kGreen},      {{70, 10}, kRed},
      {{61, 1}, kTransparent}, {{50, 43}, kRed},         {{50, 48}, kTransparent}};
  for (const auto& [at, color] : expected) {
    EXPECT_THAT(canvas->pixel(at.x, at.y), LooksLike(color)) << at.x << "," << at.y;
  }
}

TEST(PainterTest, KeepsALastingCopyAfterAllHaveLetItGo) {
  for (const bool lasting : {false, true}) {
    const auto picture = Bitmap::blank(40, 40);
    Painter(*picture).clear(kRed);
    const auto canvas = Bitmap::blank(100, 100);
    Painter painter(*canvas);
    // A weak pointer watches the scaled copy without keeping it alive, so expired tells whether
    // the painter still holds it.
    const std::weak_ptr<const void> copy =
        painter.drawBitmap(*picture, {0, 0, 60, 60}, {.lasting = lasting});
    // The copy made last is kept anyway.
    painter.drawBitmap(*picture, {0, 0, 50, 50});
    EXPECT_EQ(copy.expired(), !lasting);
    if (!lasting) continue;
    // The same size in another place must hand back the very same copy. Pixel 65 lies beyond the
    // first drawing, which ended at 60, so its red comes from this one.
    EXPECT_EQ(painter.drawBitmap(*picture, {10, 10, 60, 60}), copy.lock());
    EXPECT_THAT(canvas->pixel(65, 65), LooksLike(kRed));
  }
}

TEST(BitmapTest, DecodesJpeg) {
  GdkPixbuf* source = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, 5, 3);
  gdk_pixbuf_fill(source, 0xFF0000FF);
  char* bytes = nullptr;
  gsize length = 0;
  gdk_pixbuf_save_to_buffer(source, &bytes, &length, "jpeg", nullptr, nullptr);
  // The encoded bytes are freed before the picture is examined, so decode must not leave it
  // depending on them.
  const auto picture = Bitmap::decode({bytes, length});
  g_free(bytes);
  g_object_unref(source);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size(), (Size{5, 3}));
  // Pixel (4, 2) is the last of the picture; three bytes times a width of five does not fill whole
  // words, so a wrong row length would show here.
  EXPECT_THAT(picture->pixel(4, 2), LooksLike(kRed));
}

TEST(BitmapTest, RefusesBrokenAndVastPictures) {
  const std::string png = Bitmap::blank(4, 4)->encodePng();
  std::string vast = png;
  // A PNG keeps its width in bytes 16 to 19, highest first. Setting byte 17 to 1 turns 4 into
  // 65,540.
  vast[17] = 1;
  // The length is given because the bytes contain zeros, at which a plain C string would end.
  const std::string vastJpeg("\xFF\xD8\xFF\xC0\0\x11\x08\xFF\xFF\xFF\xFF\x03", 12);
  const std::string emptyJpeg("\xFF\xD8\xFF\xC0\0\x11\x08\0\x04\0\x04\x03", 12);
  for (const std::string& bytes :
       {std::string(), std::string("<svg/>"), png.substr(0, 40), vast, vastJpeg, emptyJpeg}) {
    EXPECT_FALSE(Bitmap::decode(bytes));
  }
  EXPECT_FALSE(Bitmap::load("no such picture.png"));
}

}  // namespace
}  // namespace quibbel::test
