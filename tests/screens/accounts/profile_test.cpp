/*
 * Plays the profile screen as a player uses it, through taps and visible text, and compares what
 * it shows with the account at the server and with the recording device. Most journeys begin with
 * addMia(), which sets up the account first and then opens the profile. Screen changes and server
 * answers take frames to arrive, so the tests wait for a text or a count before they check the
 * outcome.
 */
#include "data/profile_manager.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/io/memory_network.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/menu/profile/profile_class.h"
#include "screens/popups/share.h"
#include "screens/shop/shop_class_v2.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;

class ProfileJourney : public Journey {
 protected:
  Player& addMia(const std::function<void(server::Account&)>& edit = {}) {
    Player& mia = world.addPlayer({.name = "Mia", .account = edit});
    mia.tap("playerframe");
    return mia;
  }

  /// The cells that show `label`, from left to right.
  static std::vector<std::string> cellsWith(Player& player, const std::string& label) {
    std::vector<std::string> cells;
    // The label's parent is the cell, whose name tells which item it offers, as in "cell a2".
    for (const DisplayObject& found : player.findAll(label)) cells.push_back(found.parent().name());
    return cells;
  }

  /// Those beyond the edge of their row too.
  static int countDrawings(Player& player) {
    // From the first drawing's frame, two parents up is the row that holds one child for each
    // drawing.
    return player.waitFor("sharedrawingframe").parent().parent().numChildren();
  }
};

void ownTwoOfEach(server::Account& account) {
  // The unknown id gets no cell: the test below finds only a2 and hf2 on offer beside the ticked
  // a1 and hf1.
  account.avatars = {"a1", "a26", "unheard of", "a2"};
  account.currentAvatar = "a1";
  account.frames = {"hf1", "hf2"};
  account.currentFrame = "hf1";
}

TEST_F(ProfileJourney, ChoosesAnAvatarAndAFrame) {
  Player& mia = addMia(ownTwoOfEach);
  EXPECT_FALSE(mia.sees("Login/Sign-up"));
  EXPECT_THAT(cellsWith(mia, "selectup"), ElementsAre("cell a2", "cell hf2"));
  EXPECT_THAT(cellsWith(mia, "selectedtick"), ElementsAre("cell a1", "cell hf1"));
  // The buttons count from left to right across both rows, so 1 is the frame hf2 and 0 the avatar
  // a2. Taking the frame first leaves the avatar's index as it was.
  mia.tap("Select", 1);
  mia.tap("Select", 0);
  mia.waitFor("Stats");
  EXPECT_THAT(cellsWith(mia, "selectedtick"), ElementsAre("cell a2", "cell hf2"));
  EXPECT_EQ(mia.account().currentAvatar, "a2");
  EXPECT_EQ(mia.account().currentFrame, "hf2");
  mia.tap("profilecloseup");
  EXPECT_TRUE(mia.sees("hf2"));
}

TEST_F(ProfileJourney, TheStatsLabelsHaveTheirSizeInEveryLanguage) {
  // German text is drawn at nine tenths of the size asked for.
  const std::tuple<const char*, const char*, double> cases[] = {
      {"Mia", "en", 50}, {"Ida", "de", 45}, {"Leo", "zh", 50}};
  // All three ask for size 50; German gets nine tenths of it, which is 45.
  for (const auto& [name, language, size] : cases) {
    Player& player = world.addPlayer({.name = name, .language = language});
    player.tap("playerframe");
    EXPECT_DOUBLE_EQ(player.waitFor("Games Played").asText().fontSize(), size) << language;
  }
}

TEST_F(ProfileJourney, StatsLabelsTooWideForTheirColumnShrinkTheOthersAlike) {
  Player& mia = world.addPlayer({.name = "Mia", .language = "en"});
  mia.tap("playerframe");
  // Three columns share the base, so a label must stay narrower than a third of its width.
  const double column = mia.waitFor("statsbase").contentBounds().width / 3;
  std::vector<double> heights;
  for (const char* label :
       {"Games Played", "Games Won", "Words Guessed", "Drawings drawn", "Friends"}) {
    const Size size = mia.waitFor(label).asText().textSize();
    EXPECT_LT(size.width, column) << label;
    heights.push_back(size.height);
  }
  // Equal heights show that the labels share one scale; shrinking only the widest would leave it
  // lower than the rest.
  EXPECT_THAT(heights, testing::Each(testing::DoubleNear(heights[0], 0.01)));
}

TEST_F(ProfileJourney, ARefusedChoiceMovesNoTick) {
  Player& mia = addMia(ownTwoOfEach);
  // The items are taken away after the profile was opened, so its cells still offer what the
  // server will now refuse.
  world.server().editAccount(mia.uid(),
                             [](auto& account) { account.avatars = account.frames = {}; });
  // A refused avatar gets no answer at all, so only the wait's end tells of it.
  const std::pair<int, const char*> refusals[] = {
      {0, "The server is not answering. Please try again."},
      {1, "Something went wrong. Please try again."}};
  // No tick moves after the first refusal, so cell 1 is still the frame hf2 in the second round.
  for (const auto& [cell, message] : refusals) {
    mia.tap("Select", cell);
    mia.waitFor(message, 11'000);
    mia.tap("Okay");
    mia.waitFor("Stats");
    EXPECT_THAT(cellsWith(mia, "selectedtick"), ElementsAre("cell a1", "cell hf1"));
  }
}

TEST_F(ProfileJourney, SharesOneOfTheFirstElevenDrawings) {
  Player& mia = addMia([](auto& account) { account.statistics.guesses = 57; });
  EXPECT_TRUE(mia.sees("57"));
  EXPECT_TRUE(mia.seesPart("还没有玩过游戏"));
  Documents& documents = mia.engine().documents();
  for (int number = 0; number < 15; ++number) {
    documents.write(savedDrawingName(number), Bitmap::blank(4, 4)->encodePng());
  }
  // The profile is closed and opened again before each count, so that it is built from the
  // drawings now stored.
  mia.pressBack();
  mia.tap("playerframe");
  // Of the drawings 0 to 14 only 0 to 10 are shown.
  EXPECT_EQ(countDrawings(mia), 11);

  mia.tap("Share", 1);
  mia.waitUntil("the count", [&] { return mia.account().statistics.shares == 1; });
  // The buttons follow the numbers of the drawings, so button 1 shares drawing 1.
  EXPECT_EQ(mia.device().shares.at(0).image.filename(), savedDrawingName(1));

  documents.remove(savedDrawingName(5));
  mia.pressBack();
  mia.tap("playerframe");
  // The row ends at the first missing number: without drawing 5 only 0 to 4 remain, although later
  // ones are still stored.
  EXPECT_EQ(countDrawings(mia), 5);
}

TEST_F(ProfileJourney, AConnectionLostBehindTheShareSheetComesBackWhenThatCloses) {
  Player& mia = addMia();
  // The device's sheet closes in the next frame, just after the loss has been noticed.
  shareDrawing(mia.config(), savedDrawingName(0));
  mia.network().cut();
  // The count is kept at the server, so its reaching 1 shows that the client is connected again
  // and that the share was not lost with the old connection.
  mia.waitUntil("the count", [&] { return mia.account().statistics.shares == 1; });
  EXPECT_FALSE(mia.profile().getFaceNGmailIsLive());
}

TEST_F(ProfileJourney, AGuestReachesTheSignUpAndTheShop) {
  Player& guest = world.addPlayer();
  guest.tap("playerframe");
  guest.waitFor("Games Played");
  EXPECT_TRUE(guest.sees("Guest"));
  guest.tap("Login/Sign-up");
  guest.tap("close1up");
  guest.tap("shoppplusup");
  EXPECT_TRUE(shopClass_v2::getInstance(guest.config()));
  // Going to the shop must also take the profile down, not just cover it.
  EXPECT_FALSE(profileClass::getInstance(guest.config()));
}

TEST_F(ProfileJourney, TheSettingsSwitchSoundAndUnblock) {
  const std::string leo = world.server().addAccount("Leo").uid;
  const std::string max = world.server().addAccount("Max").uid;
  Player& mia = addMia([&](auto& account) { account.blocked = {leo, max}; });
  mia.tap("Settings");
  mia.tap("On");
  EXPECT_TRUE(mia.sees("Off"));
  EXPECT_FALSE(mia.profile().getAudio());

  mia.tap("View");
  // A tap in this corner must leave the list open, because the next step uses its Unblock button.
  mia.tapAt({10, 10});
  mia.tap("Unblock", 0);
  // Max has to be on view before Leo's absence means anything; a list not yet drawn would lack
  // both.
  mia.waitFor("Max");
  EXPECT_FALSE(mia.sees("Leo"));
  EXPECT_THAT(mia.account().blocked, ElementsAre(max));
  mia.tap("close1up");
  mia.tapAt({10, 1500});
  mia.tap("profilecloseup");
  EXPECT_TRUE(mia.sees("soundoff"));
}

}  // namespace
}  // namespace quibbel::test
