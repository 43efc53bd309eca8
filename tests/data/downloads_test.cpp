/*
 * Checks the two kinds of download, the archives of turn drawings and the profile pictures,
 * against a network that serves an in-memory table of files. Each test looks at what ends up in
 * the documents folder and at how many addresses were requested, which shows whether a stored file
 * was used again. Content that cannot be used must leave no file behind.
 */
#include "data/fetch_profile_pic.h"
#include "data/turn_archives.h"
#include "engine/io/documents.h"
#include "engine/scene/bitmap.h"
#include "engine/scene/stage.h"
#include "tests/data/client.h"
#include "tests/engine/zip_writer.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DownloadTest : public DataTest {
 protected:
  DownloadTest() {
    network->onGet = [this](const std::string& url) {
      // An address outside the table answers 404, so a test causes a failed download by leaving
      // its entry out.
      return files.contains(url) ? HttpResponse{.body = files[url]} : HttpResponse{.status = 404};
    };
  }

  /// The name of what the call has placed, and a "!" for each call back.
  std::string show(profilePicParams params) {
    const Group group = newGroup(engine.stage().root());
    params.group = group;
    std::string calls;
    pictures.fethUrl(params, [&calls] { calls += '!'; });
    advance();
    const auto placed = group.children();
    if (placed.empty()) return calls;
    return (placed[0].name() == "suggestedframe" ? "fallback" : "picture") + calls;
  }

  std::map<std::string, std::string> files;
  Documents& documents = engine.documents();
  fetchProfilePic pictures{config, host};
};

TEST_F(DownloadTest, OnlyTheTextOfAGoodArchiveIsKept) {
  files["http://h/a.zip"] = zipOf({{"a.txt", R"(["code"])"}, {"P1.png", "intruder"}});
  files["http://h/b.zip"] = "an error page";
  files["http://h/c.zip"] = zipOf({{"c.txt", std::string(9 << 20, ' ')}});
  const std::vector<std::string> links = {"http://h/a.zip", "http://h/b.zip",     "http://h/c.zip",
                                          "http://h/d.zip", "http://h/..\\e.zip", "zip"};
  database().downloadAndUnzip(links, true);
  advance();
  // Only the text of `a.zip` remains. The picture packed beside it, the page that is no archive
  // and the 9 MiB text leave nothing.
  EXPECT_THAT(documents.list(), ElementsAre("a.txt", "drawing_data"));
  EXPECT_EQ(readTurnDrawing(config, links[0]), json(R"(["code"])"));
  EXPECT_EQ(readTurnDrawing(config, links[1]), Json::array());
  // The backslash path and the bare "zip" are refused before any request, so six links make four.
  EXPECT_THAT(network->requestedUrls(), SizeIs(4));

  // One more request, for `b.zip`: the text of `a.zip` is already on disk.
  database().downloadAndUnzip({links[0], links[1]}, true);
  database().downloadAndUnzip({});
  EXPECT_THAT(network->requestedUrls(), SizeIs(5));
  EXPECT_TRUE(documents.exists("a.txt"));

  // With the flag set, texts whose links are not listed are deleted. Without it, the empty list
  // above deleted nothing.
  database().downloadAndUnzip({}, true);
  EXPECT_FALSE(documents.exists("a.txt"));
  EXPECT_THAT(documents.list("drawing_data"), IsEmpty());
}

TEST_F(DownloadTest, APictureIsDownloadedOnceEvenForAGroupThatHasGone) {
  files["http://h/p"] = Bitmap::blank(4, 4)->encodePng();
  documents.write("P1.png", "broken");
  EXPECT_EQ(show({.name = "P1", .url = "http://h/p"}), "picture!");
  // This address would answer 404, so the picture can only come from the file stored under the
  // name. The broken file before it was replaced by a download.
  EXPECT_EQ(show({.name = "P1", .url = "http://h/changed"}), "picture!");

  pictures.fethUrl({.group = Group(), .name = "P2", .url = "http://h/p"});
  advance();
  EXPECT_EQ(show({.name = "P2"}), "picture!");
  EXPECT_THAT(network->requestedUrls(), SizeIs(2));
}

TEST_F(DownloadTest, WhatCannotBeShownFallsBackAndIsNotKept) {
  const std::string png = Bitmap::blank(4, 4)->encodePng();
  files = {{"http://h/p", png},
           {"file:///p", png},
           {"http://h/text", "no picture"},
           {"http://h/huge", png + std::string(5 << 20, ' ')}};
  for (const char* url : {"", "file:///p", "http://h/404", "http://h/text", "http://h/huge"}) {
    EXPECT_EQ(show({.name = "P1", .url = url}), "fallback!") << url;
  }
  EXPECT_EQ(show({.name = "../P1", .url = "http://h/p"}), "fallback!");
  // Without the default picture, a failed download places nothing but still calls back. Where no
  // download is tried, as in the next two cases, there is no call either.
  EXPECT_EQ(show({.name = "P1", .url = "http://h/404", .showDefault = false}), "!");
  EXPECT_EQ(show({.name = "P1", .showDefault = false}), "");
  EXPECT_EQ(show({.name = "somename", .fromShop = true}), "");
  EXPECT_THAT(documents.list(), ElementsAre("drawing_data"));
}

}  // namespace
}  // namespace quibbel::test
