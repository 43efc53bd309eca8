/*
 * Plays the achievements screen with simulated players against a local server, and checks the
 * choice of the nearest level on its own. The fixture opens the screen for an account that has
 * already played enough, so its tests can claim straight away; the other journeys earn their
 * counts in a match or switch accounts. A claim changes the server's account as well as the
 * client's profile, so the fixture holds both against the same numbers.
 */
#include "screens/rewards/achievements.h"

#include "data/profile_manager.h"
#include "net/routes.h"
#include "server/core/account.h"
#include "tests/support/friends.h"
#include "tests/support/journey.h"
#include "tests/support/match.h"
#include "tests/support/quick_game.h"
#include "tests/support/sign_in.h"
#include "tests/support/whole_game.h"

namespace quibbel::test {
namespace {

const std::string kClaimRoute(routes::claimReward);

class AchievementsJourney : public Journey {
 protected:
  AchievementsJourney() {
    openHub(player);
    player.tap("achievementup");
    player.waitFor("ACHIEVEMENTS");
  }

  void expectBalances(int coins, int powerUps) const {
    EXPECT_EQ(player.account().coins, coins);
    EXPECT_EQ(player.profile().getCoinsCount(), coins);
    EXPECT_EQ(player.account().powerUps, powerUps);
    EXPECT_EQ(player.profile().getPowerUps(), powerUps);
  }

  // 100 games are enough for the three levels that the first test claims in a row. The member is
  // set up before the constructor's body, which needs it to open the hub.
  Player& player =
      world.addPlayer({.name = "Mia", .account = [](auto& it) { it.statistics.games = 100; }});
};

TEST_F(AchievementsJourney, EachLevelIsClaimedOnceInItsTurn) {
  for (const char* title : {"Novice Gamer", "Game Hobbyist", "Addictive Gamer"}) {
    player.waitFor(title);
    player.tap("Claim");
    world.advance(500);
  }
  EXPECT_TRUE(player.sees("COMPLETED"));
  EXPECT_FALSE(player.sees("Claim"));
  // The account begins with 3000 coins and 20 power-ups. The first level pays 200 and 1, as the
  // next test shows, which leaves 6000 and 15 for the other two; 3000 + 6200 is the 9200 looked
  // for below.
  expectBalances(3000 + 6200, 20 + 16);

  player.pressBack();
  EXPECT_FALSE(player.sees("ACHIEVEMENTS"));
  EXPECT_FALSE(player.config().globals.destroyAchievement);
  EXPECT_TRUE(player.sees("9200"));
}

TEST_F(AchievementsJourney, AFailedClaimEndsItsWaitAndALostReplyIsMadeGood) {
  world.server().script(kClaimRoute, Json::object());
  player.tap("Claim");
  player.tap("Okay");
  expectBalances(3000, 20);

  // This time the claim goes through on the server and its reply is lost. The client shows a
  // message, yet has to reach the second level and the new balances without another claim.
  world.server().drop(kClaimRoute, true);
  player.tap("Claim");
  player.tap("Okay");
  player.waitFor("Game Hobbyist");
  expectBalances(3200, 21);
}

using AchievementsInPlay = Journey;

TEST_F(AchievementsInPlay, AllElevenCountsAdvance) {
  world.serverOptions.practicePlayers = false;
  Player& mia = world.addPlayer({.name = "Mia", .account = [](auto& it) { it.experience = 150; }});
  Player& leo = world.addPlayer({.name = "Leo"});
  const std::vector players = {&mia, &leo, &world.addPlayer({.name = "Ida"})};
  const auto countsOfMia = [&] {
    openHub(mia);
    mia.tap("achievementup");
    mia.waitFor("ACHIEVEMENTS");
    mia.pressBack();
    return currentLevels(mia.profile().getStats());
  };
  const std::vector<achievementLevel> before = countsOfMia();

  mia.allowText("Leo");
  leo.allowText("Mia");
  openFriends(mia);
  mia.tap("search field");
  mia.type("Leo");
  mia.tap("Add Friend");
  openFriends(leo);
  leo.tap("acceptup");
  for (Player* player : {&mia, &leo}) {
    // Waiting on both sides makes sure that the friendship is known to either player before the
    // match starts.
    player->waitFor("Invite");
    player->pressBack();
  }

  // Mia draws a paid word and guesses both of the others', so she wins.
  Match match(world, players);
  mia.tap("paidwordup");
  world.advance(3000);
  Match::draw(mia, {{0, 0}, {50, 50}});
  // The server's count of drawings shows that Mia's turn has been booked; Leo's turn starts after
  // that.
  playUntil(world, players, [&] { return mia.account().statistics.drawings > 0; });
  match.startTurn();
  Match::draw(leo, {{0, 0}, {50, 50}});
  // These buttons help a guesser, so they are tapped in Leo's turn and not while Mia draws.
  for (const char* button : {"extendtimeup", "hintup", "close1up"}) mia.tap(button);
  playToTheEnd(world, players);
  leaveResults(mia);

  mia.tap("playerframe");
  mia.tap("Share");
  world.advance(1000);
  mia.tap("profilecloseup");

  const std::vector<achievementLevel> after = countsOfMia();
  // The loop pairs the two lists by position, so a wrong length ends the test here. Each count has
  // to grow, and the message names the reward whose count did not.
  ASSERT_EQ(after.size(), 11U);
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_GT(after[i].curntVal, before[i].curntVal) << after[i].rewardId;
  }
}

TEST_F(AchievementsInPlay, WhatOneAccountHasClaimedIsNotMarkedForTheNext) {
  Player& mia = addGuest(world);
  mia.tap("Login/Sign-up");
  submitSignUp(mia);
  // The uid is read on the next line, so the sign-up must have reached the profile first.
  mia.waitUntil("the account", [&] { return mia.profile().getUserName() == "Mia"; });
  world.server().editAccount(mia.uid(), [](auto& it) { it.statistics.games = 5; });

  Player& guest = addGuest(world);
  world.server().editAccount(guest.uid(), [](auto& it) { it.statistics.games = 5; });
  const auto claimTheFirstLevel = [&] {
    openHub(guest);
    guest.tap("achievementup");
    guest.waitFor("Novice Gamer");
    guest.tap("Claim");
    guest.waitFor("Game Hobbyist");
    guest.pressBack();
    guest.tap("homeup");
  };
  claimTheFirstLevel();
  guest.tap("Login/Sign-up");
  guest.tap("LOGIN");
  submitLogin(guest);
  // From here on `guest` plays Mia's account. It can claim the first level again only if the mark
  // left by the guest's own claim is not carried over.
  guest.waitUntil("the switch", [&] { return guest.uid() == mia.uid(); });
  guest.waitForMainMenu();
  claimTheFirstLevel();
  EXPECT_THAT(guest.account().claimedAchievements, testing::ElementsAre(1));
}

TEST(Achievements, TheNearestLevelDependsOnTheseStatisticsAlone) {
  // Rows one and three differ in the claimed list alone: with "1" in it, though written as text,
  // the answer moves from level 1 to 16, and neither "x" nor 40 disturbs that. With level 1
  // claimed and 2 hints instead of 3, level 2 is nearest. An empty record still yields a level,
  // 33.
  const std::pair<const char*, int> cases[] = {
      {R"({"gamesCount": 19, "hintCount": 3, "completedAchievements": ["1", "x", 40]})", 16},
      {R"({"gamesCount": 19, "hintCount": 2, "completedAchievements": [1]})", 2},
      {R"({"gamesCount": 19, "hintCount": 3})", 1},
      {R"({"gamesCount": 200, "completedAchievements": [3]})", 33},
      {"{}", 33},
  };
  for (const auto& [stats, key] : cases) {
    EXPECT_EQ(nearestLevel(*Json::parse(stats)).key, key) << stats;
  }
}

}  // namespace
}  // namespace quibbel::test
