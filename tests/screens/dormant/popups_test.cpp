/*
 * Opens the rating, feedback, sign-in and promotion popups directly and checks what each button
 * leaves behind in the profile, on the device and in the callback count. The device records opened
 * pages and mails, so nothing leaves the test.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "data/profile_manager.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/io/memory_network.h"
#include "net/networker.h"
#include "screens/popups/popupui_class.h"
#include "screens/popups/promotions.h"
#include "screens/popups/rating.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DormantPopups : public Journey {
 protected:
  // Replaces whatever popup is open, so each call starts from a fresh one.
  popupuiClass& popup() { return *popupuiClass::replace(player.config()); }

  Player& player = world.addPlayer({.name = "Mia"});
  int closed = 0;
  // Captures the fixture, so closing a popup of any player in the test raises the same count.
  const ratingParams counting{.callBack = [this] { ++closed; }};
};

TEST_F(DormantPopups, AHappyPlayerIsAskedAgainAfterLaterButNotAfterRating) {
  // "Later" leaves the flag false, so the player can be asked again in the second round, where
  // rating sets it.
  for (const bool rates : {false, true}) {
    areYouEnjoyingPopup(popup(), counting);
    player.tap("YES");
    EXPECT_FALSE(player.sees("Never ask again"));
    player.tap(rates ? "Rate!" : "Later");
    EXPECT_EQ(player.profile().getShowRateUs(), rates);
    EXPECT_FALSE(popupuiClass::getInstance(player.config()));
  }
  EXPECT_EQ(closed, 2);
  // A single entry shows that "Later" did not open the store.
  EXPECT_THAT(player.device().openedUrls, ElementsAre(player.settings.storePage));
}

TEST_F(DormantPopups, FeedbackOpensAMailAndKeepsTheConnectionForAMoment) {
  areYouEnjoyingPopup(popup(), counting);
  player.tap("NO");
  player.tap("Send Feedback");
  ASSERT_EQ(player.device().mails.size(), 1);
  const std::string& body = player.device().mails[0].body;
  EXPECT_EQ(std::ranges::count(body, '\n'), 13);
  EXPECT_THAT(body, HasSubstr("Player ID : " + player.uid() + "\n"));
  // Sending the mail leaves the popup open; only "Later" closes it.
  EXPECT_EQ(closed, 0);

  player.tap("Later");
  EXPECT_EQ(closed, 1);
  // Leaving for the mail app may cost the connection, so this flag covers a short while. It is
  // gone 1.5 seconds later, and the cut connection comes back.
  EXPECT_TRUE(player.profile().getsupportRecon());
  player.network().cut();
  world.advance(1500);
  EXPECT_FALSE(player.profile().getsupportRecon());
  EXPECT_TRUE(world.advanceUntil([&] { return player.config().class_.NETWORKER->isConnected(); }));
}

TEST_F(DormantPopups, OnIosThePlayerCanRefuseForGood) {
  Player& other = world.addPlayer({.name = "Leo", .platform = Platform::ios});
  rateUs(*popupuiClass::replace(other.config()), counting);
  other.tap("neveraskup");
  // The flag means that the question is settled, so refusing for good sets it just as rating does.
  EXPECT_TRUE(other.profile().getShowRateUs());
  EXPECT_EQ(closed, 1);
}

TEST_F(DormantPopups, TheSignInCardCloses) {
  loginPopUp(popup());
  player.tap("closeup");
  EXPECT_FALSE(player.sees("LOGIN"));
}

TEST_F(DormantPopups, ThePromotionCountsDownToMidnightAndLeadsToTheStore) {
  // Given a callback, it calls that at once and shows no promotion; without one, below, the
  // promotion appears.
  lumbroPopUp(popup(), counting.callBack);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(player.sees("zentacorad"));

  lumbroPopUp(popup());
  const auto now = static_cast<std::time_t>(player.engine().runtime().epochSeconds());
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds left until local midnight. At 22:30:15 that is 86400 - 79200 - 1800 - 15 = 5385, shown
  // as 01:29:45.
  const int left = 86'400 - local.tm_hour * 3600 - local.tm_min * 60 - local.tm_sec;
  EXPECT_TRUE(
      player.sees(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60)));
  player.tap("downloadup");
  world.advance(200);
  EXPECT_TRUE(player.profile().getLumbroDownloader());
  EXPECT_THAT(player.device().openedUrls, ElementsAre(player.settings.promotedPage));
}

}  // namespace
}  // namespace quibbel::test
