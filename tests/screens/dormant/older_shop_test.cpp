/*
 * Checks the older shop sheet: buying tools and avatars, earning coins by watching ads, and the
 * countdown to the next ad. Most replies are scripted, so the tests decide what the server grants,
 * and the profile and the labels on screen show what the client made of it. A purchase or grant
 * may only show once its reply confirms it.
 */
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "net/routes.h"
#include "server/core/account.h"
#include "tests/support/dormant.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using Tab = shopClass::Tab;

constexpr auto kToolRoute = "connector.gameHandler.unlockeDrawingTool";
constexpr auto kNoAds = "Sorry, no ads are available right now. Please try again after some time.";

class OlderShop : public Journey {
 protected:
  double now() const { return player.engine().runtime().epochSeconds(); }
  void answerClaim(Json reply) {
    world.server().script(std::string(routes::rewardHeartsOrCoins), std::move(reply));
  }
  // Waits until the message is gone, so the next tap can't land on the closing popup.
  void dismiss(const std::string& message) {
    player.waitFor(message);
    player.tap("Okay");
    player.waitUntilGone(message);
  }

  Player& player =
      world.addPlayer({.name = "Mia", .account = [](auto& account) { account.coins = 5000; }});
};

TEST_F(OlderShop, OnlyAConfirmedToolShowsAsPurchased) {
  openOlderShop(player, Tab::tools);
  // A refusal comes as the bare string "NC"; an error code and an empty object both end in the
  // general message.
  const std::pair<Json, const char*> refusals[] = {
      {"NC", "You don't have enough coins to purchase this item"},
      {Json::object({{"code", 500}}), "Something went wrong. Please try again."},
      {Json::object(), "Something went wrong. Please try again."}};
  for (const auto& [reply, message] : refusals) {
    world.server().script(kToolRoute, reply);
    player.tap("buywcoinup");
    dismiss(message);
  }
  // Here no reply comes at all, which has a message of its own.
  world.server().drop(kToolRoute);
  player.tap("buywcoinup");
  dismiss("The server is not answering. Please try again.");
  EXPECT_FALSE(player.sees("purchased"));
  EXPECT_EQ(player.profile().getCoinsCount(), 5000);

  world.server().restore(kToolRoute);
  world.server().script(kToolRoute,
                        Json::object({{"tools", Json::array({"D8"})}, {"coins", 2222}}));
  player.tap("itemframe");
  player.waitFor("purchased");
  // The balance is taken from the reply; 2222 is not 5000 less some price worked out locally.
  EXPECT_TRUE(player.sees("2222"));
}

TEST_F(OlderShop, ABoughtAvatarBecomesTheCurrentOne) {
  player.profile().setavatar(Json::array({"n1"}));
  player.profile().setcurrentavatar("n1");
  world.server().script(
      "connector.gameHandler.unlockedAvatar",
      Json::object({{"avatarDetails", Json::array({"n1", "n2"})}, {"coins", 3500}}));
  world.server().script(std::string(routes::changeCurrentavatar),
                        Json::object({{"avatarUpdated", true}}));
  openOlderShop(player, Tab::avatars);
  player.tap("buywcoinup");
  const DisplayObject select = player.waitFor("selectup");
  EXPECT_EQ(player.profile().getcurrentavatar(), "n2");
  // The avatar owned before now offers to be selected and stands above the new one, which is
  // already in use.
  EXPECT_LT(select.contentBounds().y, player.waitFor("selected").contentBounds().y);
}

TEST_F(OlderShop, ThereIsOneSheetAndItsTabsIgnoreAHastySecondPress) {
  const auto sheet = openOlderShop(player, Tab::hearts);
  // While one sheet is open, creating another gives null.
  EXPECT_FALSE(shopClass::create(player.config(), {.group = sheet->group()}));
  // Noted in advance so that the second press can follow at once, without a wait in between.
  const Point colours = player.waitFor("colorsdown").contentBounds().centre();
  player.tap("toolsdown");
  player.tapAt(colours);
  EXPECT_TRUE(player.sees("toolsup"));
  // After 300 ms the tabs listen again, and the same press goes through.
  world.advance(300);
  player.tapAt(colours);
  EXPECT_TRUE(player.sees("color pack 2"));
  sheet->destroy();
  world.advance(400);
  EXPECT_FALSE(shopClass::getInstance(player.config()));
  EXPECT_FALSE(player.config().globals.toGameList);
}

TEST_F(OlderShop, AGrantIsStoredWithItsReplyAndAnythingElseChangesNothing) {
  openOlderShop(player, Tab::coins);
  // Lacks nextAdTime, so it does not count as a grant: even a watched ad ends in the same message
  // as a refused one.
  answerClaim(Json::object({{"coins", 1250}, {"coinsGiven", 50}}));
  for (const AdOutcome outcome : {AdOutcome::refused, AdOutcome::watched}) {
    player.device().adOutcome = outcome;
    player.tap("Watch");
    dismiss(kNoAds);
    EXPECT_EQ(player.profile().getCoinsCount(), 5000);
  }

  answerClaim(Json::object({{"coins", 1250}, {"coinsGiven", 50}, {"nextAdTime", now() + 3600}}));
  player.tap("Watch");
  player.waitFor("Okay");
  EXPECT_TRUE(player.seesPart("x50"));
  // coins is the new balance and replaces the 5000; coinsGiven is only what the popup shows as
  // x50.
  EXPECT_EQ(player.profile().getCoinsCount(), 1250);
  player.tap("Okay");
  player.waitFor("buygrey");
  // The last digit is left open, as a few of the 3600 seconds have passed by now: anything from
  // 00:59:50 to 00:59:59 matches.
  EXPECT_TRUE(player.seesPart("00:59:5"));
  EXPECT_TRUE(player.sees("1250"));
}

TEST_F(OlderShop, ACountdownOutlivesTheSheetAndLightsTheHubsBadge) {
  // The other countdown is an hour away, so the badge can only come from the one set to 12
  // seconds.
  player.profile().setNxtAdsTime(now() + 3600, false);
  player.profile().setNxtAdsTime(now() + 12, true);
  const auto sheet = openOlderShop(player, Tab::hearts);
  player.waitFor("00:00:05");
  sheet->destroy();
  // Five seconds were left when the sheet went. The badge is not lit half a second after that, but
  // must be within the two seconds that follow.
  world.advance(5500);
  EXPECT_FALSE(player.sees("freenotification"));
  player.waitFor("freenotification", 2000);
}

TEST_F(OlderShop, TheWatchButtonReturnsTwoTicksAfterTheZeros) {
  player.profile().setNxtAdsTime(now() + 8, true);
  openOlderShop(player, Tab::hearts);
  player.waitFor("00:00:00");
  // The button is still missing 1.8 seconds after the zeros and back by 2.2, which pins it to the
  // second one-second tick.
  world.advance(1800);
  EXPECT_FALSE(player.sees("Watch"));
  player.waitFor("Watch", 400);
}

}  // namespace
}  // namespace quibbel::test
