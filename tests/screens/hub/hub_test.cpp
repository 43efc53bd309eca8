/*
 * Plays the hub as simulated players who press buttons against a test server, and then checks the
 * screen, the profile held by the client and the account held by the server. Time passes only when
 * a test advances the world or waits for something, so the delays between steps decide which state
 * of a slide or countdown is seen. Server answers are changed per route by dropping or scripting
 * them, and a test that needs the real answer afterwards restores the route first. Requests are
 * recorded for the whole world, so with two players the last body on a route may come from either.
 */
#include "engine/device/recording_device.h"
#include "screens/hub/daily_reward.h"
#include "screens/hub/game_list.h"
#include "screens/hub/neighbours.h"
#include "screens/hub/reward_countdown.h"
#include "screens/popups/daily_reward_card.h"
#include "screens/popups/popupui_class.h"
#include "screens/scenes.h"
#include "screens/social/party/party_class.h"
#include "screens/social/public_chat/global_chat_class.h"
#include "tests/screens/hub/hub_journey.h"
#include "tests/support/friends.h"
#include "tests/support/party.h"
#include "ui/sliding_panel.h"

namespace quibbel::test {
namespace {

using hub::Tab;
using testing::ElementsAre;
using testing::IsEmpty;

class Hub : public HubJourney {
 protected:
  /// A player who has claimed the reward and spent the spin, and so sees the live games.
  Player& arriveWaiting(int seconds) {
    // The due time is fixed before the player enters, and opening the hub uses up some of it.
    // Tests therefore wait for a reading a little below the seconds they asked for, such as
    // 00:01:01 after 65.
    const auto due = static_cast<std::int64_t>(world.clock().epochSeconds()) + seconds;
    return arrive(
        {.name = "Mia", .account = [due](auto& account) { account.dailyRewardAt = due; }});
  }

  // The result follows the fixed order friends, party, shop and not the order of opening, so it
  // can be compared with a plain list. A panel counts as open for as long as it exists, even while
  // it slides away.
  static std::vector<Tab> openPanels(Player& player) {
    std::vector<Tab> open;
    for (const Tab tab : {Tab::friends, Tab::party, Tab::shop}) {
      if (hub::panelOf(player.config(), tab)) open.push_back(tab);
    }
    return open;
  }

  void gather(Player& host, Player& guest) {
    makeFriends(world, host, guest);
    formParty({&host, &guest});
  }
};

TEST_F(Hub, ANewGuestsFirstPlayStartsAGameAndNoLaterOneDoes) {
  Player& player = world.addPlayer();
  player.tap("Play");
  // The hint offer belongs to a game and not to the hub, so seeing it shows that the first press
  // went straight into play.
  player.waitFor("Get Free hints");
  player.pressBack();
  player.tap("YES");
  player.tap("homeup");
  player.tap("Play");
  world.advance(1000);
  EXPECT_TRUE(player.sees("Quick Game"));
}

TEST_F(Hub, TheBackKeyRemovesTheHubAndPlayBuildsAnother) {
  Player& player = arrive();
  player.tap("Turn Based");
  player.waitUntilGone("Quick Game");
  player.pressBack();
  // Both the hub object and its back key handler must be gone, or a later press of the key would
  // act on a screen that no longer exists.
  EXPECT_FALSE(gameList::getInstance(player.config()));
  EXPECT_FALSE(player.config().globals.toMainMenu);
  EXPECT_FALSE(player.sees("shopup"));
  player.tap("Play");
  player.waitFor("Quick Game");
}

TEST_F(Hub, EachTabClosesTheOtherPanelsAndTogglesItsOwn) {
  Player& player = arrive();
  // The steps form one sequence, each starting from the panel that the last one left. The second
  // shopup thus has to close the party panel, while shopdown closes the shop itself and leaves
  // nothing open.
  const std::pair<const char*, std::vector<Tab>> steps[] = {{"shopup", {Tab::shop}},
                                                            {"friendsup", {Tab::friends}},
                                                            {"playwithfriendsup", {Tab::party}},
                                                            {"shopup", {Tab::shop}},
                                                            {"shopdown", {}},
                                                            {"friendsup", {Tab::friends}},
                                                            {"friendsdown", {}},
                                                            {"playwithfriendsup", {Tab::party}}};
  for (const auto& [tab, open] : steps) {
    player.tap(tab);
    world.advance(800);
    EXPECT_EQ(openPanels(player), open) << tab;
  }
  // The last step left the party panel open, so this press closes the panel and must leave the hub
  // in place with its buttons working.
  player.pressBack();
  world.advance(800);
  EXPECT_THAT(openPanels(player), IsEmpty());
  EXPECT_TRUE(player.sees("playwithfriendsup"));
  EXPECT_TRUE(gameList::getInstance(player.config())->enableButons());
}

TEST_F(Hub, TheFriendsPanelWaitsBeforeItSlidesAway) {
  Player& player = arrive();
  player.tap("friendsup");
  world.advance(800);
  const auto panel = hub::panelOf(player.config(), Tab::friends);
  const double y = panel->group().y();
  player.tap("friendsdown");
  // After 100 ms the panel has not moved and its tab still looks pressed; 500 ms later the slide
  // is over and the panel removed.
  world.advance(100);
  EXPECT_EQ(panel->group().y(), y);
  EXPECT_TRUE(player.sees("friendsdown"));
  world.advance(500);
  EXPECT_THAT(openPanels(player), IsEmpty());
  EXPECT_TRUE(player.sees("friendsup"));
}

TEST_F(Hub, AFriendsPanelRemovedWithoutItsSlideGivesTheBackKeyBack) {
  Player& player = arrive();
  player.tap("friendsup");
  world.advance(800);
  // Removing the panel directly skips the closing slide, so the removal itself has to clear
  // toGameList. Otherwise the next back key would go to the missing panel instead of closing the
  // hub.
  hub::panelOf(player.config(), Tab::friends)->remove();
  world.advance(100);
  EXPECT_FALSE(player.config().globals.toGameList);
  player.pressBack();
  EXPECT_FALSE(gameList::getInstance(player.config()));
}

TEST_F(Hub, APlusOpensTheShopOverTheMenuAndClosingItShowsTheHub) {
  Player& player = world.addPlayer({.name = "Mia"});
  player.tap("shoppplusup");
  // This press comes while the shop is still sliding in. If it counted as a toggle, the list of
  // open panels would be empty.
  player.tap("shoppplusup");
  EXPECT_THAT(openPanels(player), ElementsAre(Tab::shop)) << "the second press is too early";
  world.advance(800);
  player.tap("shopdown");
  player.waitFor("Quick Game");
}

TEST_F(Hub, APartyIsLeftAndForgottenOnlyOnYes) {
  Player& mia = arrive();
  Player& leo = arrive({.name = "Leo"});
  gather(mia, leo);
  // A remembered room makes the two answers distinguishable: NO must keep it, YES must erase it.
  mia.profile().setPreviousPartyRoomId("remembered");
  // Closing the party's own tab and opening either other panel all lead to the same question, and
  // NO has to leave the party panel open each time.
  for (const char* tab : {"playwithfriendsdown", "friendsup", "shopup"}) {
    mia.tap(tab);
    mia.tap("NO");
    world.advance(800);
    EXPECT_THAT(openPanels(mia), ElementsAre(Tab::party)) << tab;
    EXPECT_TRUE(mia.sees("playwithfriendsdown"));
    EXPECT_TRUE(mia.profile().getPreviousPartyRoomId());
  }
  mia.tap("shopup");
  mia.tap("YES");
  world.advance(800);
  EXPECT_THAT(openPanels(mia), ElementsAre(Tab::shop));
  EXPECT_FALSE(mia.profile().getPreviousPartyRoomId());
  EXPECT_EQ(asked(routes::partyMessage).back()["msg"], Json("Mia has left the party!"));
  EXPECT_EQ(partyClass::getInstance(leo.config())->getNumberOfUsers(), 0);
}

TEST_F(Hub, APartysGameOpensItsLobbyAndARefusedOneEndsTheWait) {
  Player& mia = arrive();
  Player& leo = arrive({.name = "Leo"});
  gather(mia, leo);
  const auto start = [&] {
    gameList::getInstance(mia.config())->startGame();
    mia.tap("YES");
  };
  // With neither route answering, the wait has to end by itself in a notice, after which Mia is
  // back at the party panel.
  for (const auto route : {routes::startPartyGame, routes::migrateToNormal}) {
    world.server().drop(std::string(route));
  }
  start();
  mia.tap("Okay");
  mia.waitFor("playwithfriendsdown");

  world.server().restore(std::string(routes::startPartyGame));
  world.server().restore(std::string(routes::migrateToNormal));
  // Leo has the chat open when the game starts, so the lobby must also close what lies over the
  // hub of a guest who pressed nothing.
  leo.tap("globalchat_up");
  start();
  for (Player* player : {&mia, &leo}) player->waitFor("back2up");
  world.advance(500);
  EXPECT_THAT(openPanels(mia), IsEmpty());
  EXPECT_FALSE(globalChatClass::getInstance(leo.config()));
  EXPECT_TRUE(mia.sees("Leo") && mia.sees("Game starts in"));
  // The party flag is still off when the lobby gives way to the game and comes on within the next
  // 1100 ms, so it is read at both moments.
  mia.waitUntilGone("back2up");
  EXPECT_FALSE(mia.profile().get_amI_inParty());
  world.advance(1100);
  EXPECT_TRUE(mia.profile().get_amI_inParty());
}

TEST_F(Hub, ARefusedClaimCreditsNothingAndStaysClaimable) {
  Player& player = arrive();
  const int before = player.profile().getPowerUps();
  world.server().script(std::string(routes::claimDailyReward), Json::object({{"error", "no"}}));
  player.tap("claimdailyup");
  player.tap("Okay");
  world.advance(2000);
  EXPECT_FALSE(dailyReward::getInstance(player.config()));
  // The reminder for the next reward may be set only by a granted claim: none exists here, and
  // exactly one after the claim below.
  EXPECT_THAT(player.device().reminders, IsEmpty());

  world.server().restore(std::string(routes::claimDailyReward));
  player.tap("claimdailyup");
  player.waitFor(std::to_string(before + 5));
  EXPECT_EQ(player.account().powerUps, before + 5);
  EXPECT_EQ(player.device().reminders.size(), 1U);
  EXPECT_FALSE(player.sees("claimdailyup"));
  player.waitFor("23:59:55");
}

TEST_F(Hub, AClaimIsCreditedAlsoWhenTheSideIsChosenAgainBeforeItsAnswer) {
  Player& player = arrive();
  const int before = player.profile().getPowerUps();
  const Subscription meanwhile =
      world.server().context().routes.received.listen([&](const server::Request& request) {
        // The listener runs when the request arrives, before the client has its answer, which puts
        // the change of side in the middle of the claim. Other routes are ignored so that the side
        // is chosen again only then.
        if (request.route != routes::claimDailyReward) return;
        gameList::getInstance(player.config())->realTimeBtnListener();
      });
  player.tap("claimdailyup");
  player.waitFor(std::to_string(before + 5));
  EXPECT_FALSE(player.sees("claimdailyup"));
}

TEST_F(Hub, TheDailyRewardCardShowsAndSendsWhatItIsGiven) {
  Player& player = arrive();
  std::vector<bool> lives;
  // Without noPowerUps the card falls back to 5; with it, the card shows 3 and sends that number
  // along.
  for (const Json& params : {Json::object(), Json::object({{"noPowerUps", 3}})}) {
    createDailyRewardPopUp(*popupuiClass::replace(player.config()), params,
                           [&](bool gotLives) { lives.push_back(gotLives); });
    EXPECT_TRUE(player.sees(params.has("noPowerUps") ? "3" : "5"));
    player.tap("collectup");
    player.waitUntilGone("collectup");
  }
  // The second claim of one day is refused, and closes the card all the same, without a word.
  EXPECT_THAT(lives, ElementsAre(true, false));
  EXPECT_FALSE(player.sees("Something went wrong. Please try again."));
  const std::vector<Json>& bodies = asked(routes::claimDailyReward);
  ASSERT_EQ(bodies.size(), 2U);
  // The two keys are sK and vcode, so a size of 2 also proves that noPowerUps is left out when the
  // card was not given one.
  EXPECT_EQ(bodies[0].size(), 2U);
  EXPECT_EQ(bodies[0]["sK"].asString(), player.profile().getsecretKey());
  EXPECT_TRUE(bodies[0].has("vcode"));
  EXPECT_EQ(bodies[1]["noPowerUps"].asInt(), 3);
  EXPECT_EQ(bodies[1]["sK"].asString(), player.profile().getsecretKey());
}

TEST_F(Hub, TheCountdownEndsInABadgeThatCanBeClaimed) {
  Player& player = arriveWaiting(65);
  const int before = player.profile().getPowerUps();
  player.waitFor("00:01:01");
  // A second label leaves out the seconds: 61 seconds remaining read 00:01, and 00:00 once the
  // time is up.
  EXPECT_TRUE(player.sees("00:01"));
  player.waitFor("Daily Reward", 70'000);
  EXPECT_TRUE(player.sees("00:00"));
  world.advance(200);

  // An empty answer is neither an error nor a reward. The badge has to return without a notice, so
  // that the same reward can be claimed again below.
  world.server().script(std::string(routes::claimDailyReward), Json::object());
  player.tap("Daily Reward");
  player.tap("collectup");
  player.waitFor("Daily Reward");
  EXPECT_FALSE(player.sees("Okay"));

  world.server().restore(std::string(routes::claimDailyReward));
  player.tap("Daily Reward");
  player.tap("collectup");
  player.waitFor("23:59:57");
  EXPECT_TRUE(player.sees("Next in"));
  EXPECT_TRUE(player.sees(std::to_string(before + 5)));
}

TEST_F(Hub, ACountdownThatStartsTooLateOffersTheRewardAtOnce) {
  Player& player = arriveWaiting(100);
  // The skip puts the due time 100 seconds into the past, so the reward must appear without any
  // counting down.
  world.skip(200'000);
  player.waitFor("Daily Reward", 1500);
}

TEST(CountdownText, HasAtLeastTwoDigitsInEachPlaceAndStopsAtZero) {
  EXPECT_EQ(hub::countdownText(3660), "01:01:00");
  // Hours are not wrapped into days, so a hundred of them take three digits.
  EXPECT_EQ(hub::countdownText(100 * 3600 + 59), "100:00:59");
  EXPECT_EQ(hub::countdownText(-1), "00:00:00");
}

TEST_F(Hub, LiveGamesStackUpwardsAndAreFetchedOnlyWhileShown) {
  world.language = "en";
  Player& player = arriveWaiting(1000);
  EXPECT_TRUE(player.sees("Ongoing games should be shown here"));
  // The names test the titles too: guest gains a capital, the digit joined to Maximiliane1 is cut
  // off, and the 2 after a blank stays.
  world.server().script(
      std::string(routes::gameWorldList),
      Json::object({{"gameList", Json::array({"guest", "Maximiliane1", "Maximiliane 2"})}}));
  const double bottom = player.waitFor("Guest's game", 31'000).contentBounds().y;
  // Screen y grows downwards, so a smaller value means that a later game sits higher.
  const double middle = player.waitFor("Maximiliane's game").contentBounds().y;
  EXPECT_LT(middle, bottom);
  EXPECT_LT(player.waitFor("Maximiliane 2's game").contentBounds().y, middle);

  player.profile().setDailySpinRewardAdSwitch(false);
  player.tap("Realtime");
  // The count is taken after the change of side. The 61 seconds that follow are well beyond the 31
  // allowed above for a list to arrive, so an equal count means that fetching has stopped.
  const std::size_t fetches = asked(routes::gameWorldList).size();
  world.advance(61'000);
  EXPECT_EQ(asked(routes::gameWorldList).size(), fetches);
  EXPECT_FALSE(player.sees("Next free spin in:"));
}

TEST_F(Hub, ANewerChatMessageReplacesTheBubbleAndStaysItsOwnHalfMinute) {
  world.language = "en";
  Player& player = arrive();
  const auto hub = gameList::getInstance(player.config());
  hub->showRecentMessagePopup(Json::object({{"nametoview", "Leo"}, {"msgId", 4}}));
  world.advance(5000);
  EXPECT_TRUE(player.sees("Cool"));
  hub->showRecentMessagePopup(Json::object({{"nametoview", "Maximiliane"}, {"msgId", 99}}));
  // The first bubble is now 35 seconds old and the second 30. If the first one's timer were still
  // running, it would have taken the new message away 5 seconds ago. The sender's name is cut to
  // ten letters.
  world.advance(30'000);
  EXPECT_FALSE(player.sees("Leo:"));
  EXPECT_TRUE(player.sees("Maximilian:"));
  EXPECT_TRUE(player.sees("Hey all!"));
  world.advance(600);
  EXPECT_FALSE(player.sees("chatbubble"));
}

TEST_F(Hub, TheFriendsBadgeAddsRequestsToUnreadLines) {
  const std::vector<std::string> askers = {world.server().addAccount("Ann").uid,
                                           world.server().addAccount("Bob").uid};
  Player& player =
      arrive({.name = "Mia", .account = [&](auto& account) { account.pending = askers; }});
  const auto hub = gameList::getInstance(player.config());
  player.profile().addChatCountForMain(11);
  hub->friendsCount();
  // The second call must not add anything: 11 unread lines and 2 requests make 13 however often
  // the badge is refreshed.
  hub->friendsCount();
  EXPECT_TRUE(player.sees("13"));
  player.profile().setfriends({});
  // The badge disappears only when both parts of the sum are zero, so the requests and the unread
  // lines are cleared before the refresh.
  player.profile().setChatCountForMain(false, 0, true);
  hub->friendsCount();
  EXPECT_FALSE(player.sees("menunotification"));
}

TEST_F(Hub, TheMenuCanSendThePlayerStraightIntoANewRoom) {
  Player& player = arrive();
  gotoMainMenu(player.config(), {.gotoLobby = true});
  player.tap("Continue without hints");
  // The seat comes from the server's answer, so leaving is tried only once the join has gone
  // through; the next test leaves without one.
  player.waitUntil("a seat", [&] { return player.isSeated(); });
  world.advance(500);
  player.tap("Leave");
  player.tap("YES");
  player.waitFor("Quick Game");
}

TEST_F(Hub, LeavingAJoinThatIsNeverAnsweredUncoversTheMenu) {
  Player& player = arrive();
  // The route is dropped before the menu sends the join, so the player never gets a seat and has
  // to leave while still waiting.
  world.server().drop(std::string(routes::joinRoom));
  gotoMainMenu(player.config(), {.gotoLobby = true});
  player.tap("Continue without hints");
  player.tap("Leave");
  player.tap("YES");
  player.waitFor("Quick Game");
}

}  // namespace
}  // namespace quibbel::test
