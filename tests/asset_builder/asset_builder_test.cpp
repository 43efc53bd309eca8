/*
 * Runs small manifests through the asset builder, from parsing to a packed atlas, a saved image
 * and the decision to rebuild. The manifests are written inline, one frame line each, and
 * atlasOf() parses and paints them in one go. Packing is checked by reading single pixels, the
 * saved file by drawing from it with the engine's own bitmaps. Tests that touch the disk share
 * scratchFolder() and remove it at their end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "engine/paint/painter.h"
#include "engine/scene/bitmap.h"
#include "tools/asset_builder/atlas.h"
#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

Atlas atlasOf(std::string_view text) {
  return buildAtlas(parseManifest(text, "test.frames"), FramePainter({}));
}

// The process id keeps test programs that run at the same time apart. Within one program the path
// is the same for each call, so a test must not leave files behind for the next.
std::filesystem::path scratchFolder() {
  return std::filesystem::path(testing::TempDir()) / fmt::format("art{}", getpid());
}

std::uint32_t pixelAt(const Picture& picture, int x, int y) {
  std::uint32_t pixel = 0;
  // Four bytes a pixel, row after row. Copying avoids reading the byte buffer through a pointer of
  // another type; x and y must lie inside the picture.
  std::memcpy(&pixel, picture.pixels().data() + 4 * (y * picture.width() + x), sizeof pixel);
  return pixel;
}

// Names before the slash are the raised state and the name after it the pressed one. Each state
// yields the plain names first, then the same names with de_, ja_ and zh_ in front.
TEST(Manifest, OneLineYieldsBothStatesInEveryLanguage) {
  const auto manifest = parseManifest(R"(@define label Word = button + word $1
up,alias/down 200x100 label "Yes|Ja|はい|是")",
                                      "test.frames");
  std::vector<std::string> names;
  for (const auto& frame : manifest.frames) {
    EXPECT_EQ(frame.pressed, frame.names[0].ends_with("down"));
    names.insert(names.end(), frame.names.begin(), frame.names.end());
  }
  EXPECT_THAT(names, ElementsAre("up", "alias", "de_up", "de_alias", "ja_up", "ja_alias", "zh_up",
                                 "zh_alias", "down", "de_down", "ja_down", "zh_down"));
}

TEST(Manifest, AMistakeIsReportedWithItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"first 10 box", "first is defined twice"},
      {"a 0x10 box", "impossible size"},
      {"a wide box", "\"wide\" is not a number"},
      {"a 10 boks", "there is no layer or template \"boks\""},
      {"a 10 box mauve", "\"mauve\" is not a colour"},
      {"a 10 icon nonesuch", "there is no icon"},
      {"a 10 word \"Yes|Ja\"", "\"Yes|Ja\" should read"}};
  for (const auto& [line, message] : cases) {
    const auto text = "first 10 box\n" + line;
    EXPECT_THAT([&] { atlasOf(text); },
                ThrowsMessage<std::runtime_error>(HasSubstr("test.frames:2: " + message)));
  }
}

TEST(Atlas, EveryFrameKeepsItsOwnPixelsRightPastItsEdges) {
  std::string text;
  for (int i = 0; i < 60; ++i) {
    // Sizes vary from 5 up to at most 304 by 174: frame 10 is 75 wide, from 370 % 300 + 5, and 25
    // high, from 530 % 170 + 5. The colour is the index, so a neighbour's pixel is recognised.
    text += fmt::format("f{} {}x{} box #{:06X}\n", i, 5 + i * 37 % 300, 5 + i * 53 % 170, i);
  }
  const Atlas atlas = atlasOf(text);
  ASSERT_EQ(atlas.frames.size(), 60u);
  for (std::uint32_t i = 0; i < 60; ++i) {
    const AtlasFrame& frame = atlas.frames[i];
    // Goes one pixel past each edge, where the frame's own colour must be repeated; this also
    // needs each frame to lie at least one pixel inside the atlas.
    for (int y = frame.y - 1; y <= frame.y + frame.height; ++y) {
      for (int x = frame.x - 1; x <= frame.x + frame.width; ++x) {
        ASSERT_EQ(pixelAt(atlas.image, x, y), 0xFF000000 | i) << frame.name;
      }
    }
  }
}

TEST(Atlas, EqualPicturesShareARectangle) {
  const auto frames = atlasOf("a 40 disc sun\nup/down 40 button\nb 40 disc #FFB627").frames;
  const auto corner = [&](int index) { return std::pair(frames[index].x, frames[index].y); };
  // Indices follow the manifest: 0 is a, 1 up, 2 down and 3 b. The named colour and the hex one
  // paint the same disc, while a pressed button looks different from a raised one.
  EXPECT_EQ(corner(0), corner(3));
  EXPECT_NE(corner(1), corner(2));
}

TEST(Atlas, TheEngineDrawsAFrameWithoutDecodingTheWholeImage) {
  const auto file = scratchFolder() / "atlas.png";
  const Atlas atlas = atlasOf("opaque 40 box coral to=sky\nclear 40 disc mint@50");
  atlas.save(file);
  const auto whole = Bitmap::decode(readFile(file));
  const auto lazy = Bitmap::load(file);
  // Removed before anything is drawn, so the loaded bitmap must manage without opening the path
  // again.
  std::filesystem::remove(file);

  for (const auto& frame : atlas.frames) {
    const auto drawnFrom = [&](const Bitmap& sheet) {
      auto target = Bitmap::blank(40, 40);
      const Rect source{1.0 * frame.x, 1.0 * frame.y, 40, 40};
      Painter(*target).drawBitmap(sheet, {0, 0, 40, 40}, {.source = source});
      return target;
    };
    // Two blank pictures would also be equal, so the centre must first prove to be painted.
    EXPECT_GT(drawnFrom(*lazy)->pixel(20, 20).a, 0.4) << frame.name;
    EXPECT_TRUE(drawnFrom(*lazy)->hasSamePixels(*drawnFrom(*whole))) << frame.name;
  }
  std::filesystem::remove_all(scratchFolder());
}

TEST(Workspace, RebuildsOnlyWhatChangedOrFailed) {
  const auto folder = scratchFolder();
  const auto rebuilds = [&](std::string_view builder, std::string_view templates) {
    // The fingerprint has to follow the templates that the frames use: adding an unused one builds
    // nothing, but changing `dot` does.
    const auto inputs = fingerprint(parseManifest("a 10 dot", "test.frames", templates), {});
    bool built = false;
    Workspace({}, folder, builder).buildIfChanged("atlas", inputs, [&] { built = true; });
    return built;
  };
  EXPECT_TRUE(rebuilds("1", "@define dot = disc sun"));
  EXPECT_FALSE(rebuilds("1", "@define dot = disc sun\n@define unused = box"));
  EXPECT_TRUE(rebuilds("1", "@define dot = disc mint"));
  EXPECT_TRUE(rebuilds("2", "@define dot = disc mint"));

  const auto fail = [] { throw std::runtime_error("disk full"); };
  EXPECT_ANY_THROW(Workspace({}, folder, "2").buildIfChanged("atlas", "other", fail));
  // These inputs were up to date before the failed build. That they are built again shows that a
  // failure also drops the earlier record.
  EXPECT_TRUE(rebuilds("2", "@define dot = disc mint"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quibbel::assets
