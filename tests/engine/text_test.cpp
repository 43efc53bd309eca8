/*
 * Checks how labels are laid out, by their measurements and by the pixels they light. Tests about
 * the visible place of glyphs go through inkOf, which draws a label, captures the stage and takes
 * the label away again, so that one measurement can't disturb the next. The others ask the label
 * itself for sizes, carets and boxes.
 */
#include "engine/text/text.h"

#include "engine/scene/bitmap.h"
#include "tests/engine/stage_fixture.h"

namespace quibbel::test {
namespace {

class TextTest : public StageFixture {
 protected:
  // The box around the pixels that the label lights.
  Rect inkOf(const LabelParams& params) {
    const Text label = newLabel(root, params);
    const auto picture = stage.capture();
    label.remove();
    Rect ink;
    // Only rows 100 to 299 are searched, so a label to be measured has to sit near y = 200.
    for (int y = 100; y < 300; ++y) {
      for (int x = 0; x < picture->width(); ++x) {
        if (picture->pixel(x, y).r > 0.3) ink = ink.united({1.0 * x, 1.0 * y, 1, 1});
      }
    }
    return ink;
  }
};

TEST_F(TextTest, EveryScriptIsCentredOnItsPosition) {
  for (const char* text : {"HOH", "808", "画图", "😀"}) {
    const Rect ink = inkOf({.text = text, .at = {200, 200}, .fontSize = 60});
    EXPECT_NEAR(ink.centre().x, 200, 3) << text;
    EXPECT_NEAR(ink.centre().y, 200, 3) << text;
    EXPECT_NEAR(ink.height, 56, 16) << text;
  }
}

TEST_F(TextTest, LinesAlignInsideTheWrapBox) {
  LabelParams params{.text = "HH", .at = {200, 200}, .width = 300, .align = Align::left};
  // The box of 300 around x = 200 runs from 50 to 350, and the ink starts slightly inside it.
  EXPECT_NEAR(inkOf(params).left(), 52, 3);
  params.align = Align::right;
  EXPECT_NEAR(inkOf(params).right(), 348, 3);
}

TEST_F(TextTest, WrapsChineseAndEndlessWords) {
  const Text label = newLabel(root, {.text = "你画我猜你画我猜", .fontSize = 40, .width = 130});
  // Three characters of 40 fit into 130, so eight need three lines of 50. At size 20 six fit,
  // which makes two lines of 25.
  EXPECT_EQ(label.size(), (Size{130, 150}));
  label.setFontSize(20);
  EXPECT_EQ(label.height(), 50);
  label.setText(std::string(100, 'w'));
  EXPECT_LE(label.textSize().width, 130);
}

TEST_F(TextTest, ShrinksToFitAndGrowsBack) {
  const Text line = newLabel(root, {.text = "Donaudampfschiff", .maxWidth = 100});
  EXPECT_NEAR(line.width(), 99.5, 0.5);
  line.setText("ja");
  EXPECT_EQ(line.height(), 50);
  const Text block =
      newLabel(root, {.text = "one two three four five six", .width = 150, .maxHeight = 80});
  EXPECT_NEAR(block.height(), 65, 15);
}

TEST_F(TextTest, AnyBytesAreShownPlainly) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string bytes("<b>\xFF\xE4\0z", 7);
  EXPECT_EQ(newLabel(root, {.text = bytes}).text(), bytes);
  EXPECT_GT(inkOf({.text = bytes, .at = {200, 200}}).width, 100);
}

TEST_F(TextTest, CaretsAndPointsAgreeAcrossLines) {
  const Text label =
      newLabel(root, {.text = "ab画\ncd", .at = {10, 20}, .width = 300, .anchor = kAnchorTopLeft});
  // Offsets count bytes: 画 takes 2 to 4, so 3 and 4 are no caret positions, and the second line
  // starts at 6.
  for (const std::size_t offset : {0, 1, 2, 5, 6, 8}) {
    EXPECT_EQ(label.offsetAt(label.caretAt(offset).centre()), offset);
  }
  EXPECT_EQ(label.caretAt(6).top(), 70);
  EXPECT_EQ(label.offsetAt({1e9, 1e9}), 8);
  // The range covers 画, the line break and "c", hence one box on each line.
  const auto boxes = label.boxesOf(2, 7);
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_NEAR(boxes[0].left(), label.caretAt(2).x, 0.1);
  EXPECT_NEAR(boxes[1].right(), label.caretAt(7).x, 0.1);
}

}  // namespace
}  // namespace quibbel::test
