/*
 * Checks how atlases are shared, released and swapped, and how a frame name turns into a frame.
 * Skin and language are changed under textures already held, which shows what is decided at lookup
 * and what when the atlas is fetched. The seasonal case also goes through the downloader, with the
 * network answered by the test.
 */
#include "core/missing_content.h"
#include "data/profile_manager.h"
#include "engine/io/documents.h"
#include "tests/ui/fixture.h"
#include "ui/ui_downloader.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using Textures = UiTest;

TEST_F(Textures, AnAtlasIsSharedUntilReleasedAndStaysGoodForThoseWhoHoldIt) {
  const Texture lobby = atlas("lobby");
  EXPECT_EQ(lobby, atlas("lobby"));
  const Size heart = lobby.getWidthHeight("heart");

  config.libs.TEXTURE_MANAGER->destroyTexture("lobby");
  EXPECT_NE(lobby, atlas("lobby"));
  // The released atlas still draws for its holder. Only the width is given, so the height is that
  // of the frame.
  EXPECT_EQ(lobby.newImageRect(root(), "heart", {.w = 7}).size(), (Size{7, heart.height}));
  EXPECT_FALSE(atlas("chat"));
}

TEST_F(Textures, FrameNamesFollowTheSkinAndTheLanguage) {
  const Texture avatars = atlas("avathar");
  EXPECT_NE(avatars.getFrameIndex("playerframeold"), avatars.getFrameIndex("h_playerframeold"));
  config.class_.PROFILE_MANAGER->setCurrentSkin("hw1");
  // The same texture object now answers differently, so the skin is applied at each lookup and not
  // when the atlas is loaded.
  EXPECT_EQ(avatars.getFrameIndex("playerframeold"), avatars.getFrameIndex("h_playerframeold"));

  const Texture menu = atlas("mainmenu");
  EXPECT_NE(menu.getFrameIndex("quibbeltxt"), menu.getFrameIndex("zh_quibbeltxt"));
  config.globals.newLang = "zh";
  EXPECT_EQ(menu.getFrameIndex("quibbeltxt"), menu.getFrameIndex("zh_quibbeltxt"));
}

TEST_F(Textures, AMissingFrameIsReportedAndHarmless) {
  EXPECT_EQ(atlas("gameScreen").newImageRect(root(), "cancelup").size(), Size());
  // Taking the report also clears it; left in place, it would fail the test in the fixture's
  // destructor.
  EXPECT_THAT(config.ui.state<MissingContent>().take(),
              ElementsAre(testing::HasSubstr("gameScreen/cancelup")));
}

TEST_F(Textures, TheSeasonalAtlasNeedsItsSkinAndItsDownloadedImage) {
  const Texture normal = atlas("mainmenu");
  config.class_.PROFILE_MANAGER->setCurrentSkin("hw");
  // The skin alone changes nothing as long as its image has not been downloaded.
  EXPECT_EQ(atlas("mainmenu"), normal);

  network->onGet = [](const std::string&) {
    return HttpResponse{.body = Bitmap::blank(4, 4)->encodePng()};
  };
  const std::vector<std::string> urls{"http://cdn/main_menu_assets.png", "http://cdn/..",
                                      "http://cdn/"};
  // The second pass finds the image already there, and the addresses that end in ".." or in
  // nothing are never requested, so one request remains in all.
  for (int pass = 0; pass < 2; ++pass) {
    UIDownloader(config).checkToDownload(urls);
    wait(100);
  }
  EXPECT_THAT(network->requestedUrls(), ElementsAre(urls[0]));
  EXPECT_NE(atlas("mainmenu"), normal);

  config.class_.PROFILE_MANAGER->setCurrentSkin("def");
  EXPECT_EQ(atlas("mainmenu"), normal);
}

}  // namespace
}  // namespace quibbel::test
