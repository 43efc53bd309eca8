/*
 * Plays the friends panel, its search and the picker that finds an opponent for a turn-based game.
 * The fixture counts the requests that reach the server by route, so a test can tell a request
 * that was never sent from one that failed. Routes are refused, dropped and restored to see what
 * the panel does without a good answer. Where answers have to come late or out of order, a test
 * holds them back in world.onServerMessage and clears that hook before its local variables go.
 */
#include "tests/support/friends.h"

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/widgets/keyboard.h"
#include "net/routes.h"
#include "screens/menu/entry.h"
#include "screens/social/chat/private_chat.h"
#include "screens/social/friends/add_friend_to_party_popup.h"
#include "server/core/context.h"
#include "tests/support/journey.h"
#include "tests/support/party.h"
#include "tests/support/quick_game.h"
#include "tests/support/sign_in.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FriendsPanel : public Journey {
 protected:
  // The members are initialised before this body, so what the server received while Mia was being
  // added is not counted.
  FriendsPanel() {
    world.server().context().routes.received.listen(
        [this](const server::Request& request) { ++requests[request.route]; });
  }

  // Counts the requests of all players in the world. A route that was never used gets a fresh
  // entry of 0.
  int sent(routes::Route route) { return requests[std::string(route)]; }
  // Answers with an error each time until the route is restored.
  void refuse(routes::Route route) {
    world.server().script(std::string(route), Json::object({{"error", "no"}}));
  }
  /// Kenji is a friend, and Kenta a player whom a search finds.
  void openWithAFriendAndAStranger() {
    // Both names begin with "Ken", so one search matches the friend in the list and the stranger
    // on the server.
    addAbsentFriend(world, mia, "Kenji");
    world.server().addAccount("Kenta");
    mia.allowText("Kenta");
    openFriends(mia);
  }
  // The text goes in with one call and so makes one search, however long it is. It is added to
  // what the field already holds.
  void search(const std::string& text) {
    mia.tap("search field");
    mia.type(text);
  }
  // The picker is put into the hub's own group, and the pair it hands back is collected in picked.
  void openPicker() {
    openHub(mia);
    addFriendToPartypopup::create(
        mia.config(), {.group = entry::getInstance(mia.config())->group(),
                       .turnBased = true,
                       .turnBasedCb = [this](const TurnPlayers& pair) { picked.push_back(pair); }})
        ->friends_list();
  }

  std::map<std::string, int> requests;
  std::vector<TurnPlayers> picked;
  Player& mia = world.addPlayer({.name = "Mia"});
};

TEST_F(FriendsPanel, TwoPlayersBecomeFriendsAndPart) {
  Player& leo = world.addPlayer({.name = "Leo"});
  mia.allowText("Leo");
  leo.allowText("Mia");
  openFriends(mia);
  openFriends(leo);
  search("le");
  mia.tap("Add Friend");
  EXPECT_FALSE(mia.engine().keyboard().isUp()) << "the tap goes on to end the typing";
  world.advance(100);
  EXPECT_FALSE(mia.sees("Leo")) << "the end of the typing lists only the friends that match";

  // Leo's panel was already open, so the request has to appear without his reopening it.
  leo.waitFor("Friend request received");
  leo.tap("acceptup");
  for (Player* player : {&mia, &leo}) {
    player->waitFor("Invite");
    EXPECT_EQ(player->profile().getfriends().friends.size(), 1);
    EXPECT_THAT(player->profile().getfriends().pending, IsEmpty());
  }
  world.advance(500);
  openChatWith(mia, "Leo");
  EXPECT_TRUE(mia.sees("Friend request accepted! Be the first one to say 'HI'"));

  mia.tap("friendsmenuup");
  mia.tap("Unfriend");
  mia.tap("YES");
  mia.waitFor("searchtab");
  mia.waitUntilGone("Leo");
  // Leo does nothing here: his list has to follow Mia's decision by itself.
  leo.waitUntilGone("Mia");
  EXPECT_THAT(leo.account().friends, IsEmpty());
  EXPECT_EQ(leo.profile().getChatCountForMain(), 0) << "there is no chat left to read it in";
}

TEST_F(FriendsPanel, ARefusedAcceptanceSendsNoNoticesAndCanStillBeDeclined) {
  addAbsentRequester(world, mia, "Kenji");
  // The acceptance fails on the server, so the notices that would follow it must not go out, and
  // the row must keep its buttons.
  refuse(routes::checkFriendListAndAccept);
  openFriends(mia);
  mia.tap("acceptup");
  mia.tap("Okay");
  EXPECT_EQ(sent(routes::msgDifferentiator), 0);
  mia.waitFor("acceptup");

  mia.tap("declineup");
  mia.waitUntilGone("Kenji");
  EXPECT_THAT(mia.account().pending, IsEmpty());
  EXPECT_EQ(mia.profile().getFriendCount(), 0);
}

TEST_F(FriendsPanel, AcceptingAFriendOnlyClearsTheRequest) {
  addAbsentFriend(world, mia, "Kenji");
  // Puts Kenji among the friends and the requests at once, in the profile alone. The server knows
  // of no such request, so accepting has to be settled on the device.
  FriendLists lists = mia.profile().getfriends();
  lists.pending = lists.friends;
  mia.profile().setfriends(lists);
  openFriends(mia);
  mia.tap("acceptup");
  mia.waitUntilGone("Friend request received");
  EXPECT_EQ(sent(routes::checkFriendListAndAccept), 0);
  EXPECT_TRUE(mia.sees("Kenji"));
}

TEST_F(FriendsPanel, AFailedBlockIsNotShownAsDone) {
  const std::string uid = addAbsentFriend(world, mia, "Maximiliane99");
  refuse(routes::blockFriend);
  openFriends(mia);
  openChatWith(mia, "Maximiliane99");
  // The 13 letters of the name are cut to nine and two dots in the question.
  mia.allowText("Maximilia..");
  mia.tap("friendsmenuup");
  mia.tap("Block");
  mia.tap("YES");
  mia.tap("Okay");
  // The question is still open after the error, which is why YES can be tapped again below without
  // going through the menu.
  mia.waitFor("Maximilia..");
  EXPECT_THAT(mia.profile().getfriends().blocked, IsEmpty());

  world.server().restore(std::string(routes::blockFriend));
  mia.tap("YES");
  mia.waitFor("searchtab");
  EXPECT_FALSE(privateChat::getInstance(mia.config()));
  EXPECT_THAT(mia.profile().getfriends().friends, IsEmpty());
  // A block that succeeds moves the friend from one list to the other and closes the chat.
  EXPECT_EQ(mia.profile().getfriends().blocked.at(0).uid, uid);
  EXPECT_THAT(mia.account().blocked, ElementsAre(uid));
}

TEST_F(FriendsPanel, SearchesAtEachKeystrokeUpToSixteenCharacters) {
  addAbsentFriend(world, mia, "Kenji");
  addAbsentRequester(world, mia, "Zoe");
  openFriends(mia);
  // 15 letters and the "画" fill the 16 places, as a character of three bytes counts once. The last
  // "k" is refused and sends nothing, which leaves two searches.
  search(std::string(15, 'k'));
  mia.type("画");
  mia.type("k");
  world.advance(200);
  EXPECT_EQ(sent(routes::searchFriends), 2);
  EXPECT_FALSE(mia.sees("Kenji"));

  // An empty field lists the friends but not yet the requests, which come back only when the
  // search is closed.
  mia.clearField();
  mia.waitFor("Kenji");
  EXPECT_FALSE(mia.sees("Zoe"));
  mia.tap("closesearchup");
  mia.waitFor("Zoe");
}

TEST_F(FriendsPanel, TheEndOfTypingKeepsOnlyTheFriendsThatMatchAndAnEmptyListHasNoText) {
  openWithAFriendAndAStranger();
  search("Ken");
  mia.waitFor("Kenta");
  // Enter drops the player whom the server found and keeps the friend whose name matches.
  mia.pressEnter();
  world.advance(100);
  EXPECT_TRUE(mia.sees("Kenji"));
  EXPECT_FALSE(mia.sees("Kenta"));

  mia.clearField();
  search("zz");
  mia.pressEnter();
  world.advance(100);
  EXPECT_FALSE(mia.sees("Kenji"));
  EXPECT_FALSE(mia.seesPart("Search for a username"));
}

TEST_F(FriendsPanel, ATapBesideTheRowsEndsTheTypingAndKeepsOnlyTheFriendsThatMatch) {
  openWithAFriendAndAStranger();
  search("Ken");
  mia.waitFor("Kenta");
  // A tap on the field is the exception: it must not end the typing as a tap elsewhere does.
  mia.tap("search field");
  EXPECT_TRUE(mia.engine().keyboard().isUp()) << "the field itself goes on taking the typing";

  const Rect well = mia.waitFor("friendsframe").visibleBounds();
  // The list is short, so 100 above the lower edge there is no row that could take the tap.
  mia.tapAt({well.centre().x, well.bottom() - 100});
  world.advance(100);
  EXPECT_FALSE(mia.engine().keyboard().isUp());
  EXPECT_TRUE(mia.sees("Kenji"));
  EXPECT_FALSE(mia.sees("Kenta"));
}

TEST_F(FriendsPanel, TheSearchAnswerThatComesLastSetsTheListAlsoAfterTheTypingEnded) {
  openWithAFriendAndAStranger();
  world.server().addAccount("Kai");
  mia.allowText("Kai");
  // An answer that finds Kai is held back and comes after the next message.
  std::string held;
  // Returning false swallows a message. An empty held means that the answer is still awaited, a
  // filled one that it is waiting for the next message to Mia, and "-" that it has been delivered,
  // so nothing is held twice.
  world.onServerMessage = [&](Player& receiver, std::string& message) {
    if (&receiver != &mia) return true;
    if (held.empty() && message.find("Kai") != std::string::npos) {
      held = message;
      return false;
    }
    if (!held.empty() && held != "-") message += std::exchange(held, "-");
    return true;
  };
  // "K" finds Kai and Kenta, but "Ke" only Kenta. The answer to "Ke" therefore arrives first, and
  // Kai shows that the late answer to "K" set the list.
  search("K");
  mia.type("e");
  world.advance(500);
  EXPECT_EQ(held, "-");
  EXPECT_TRUE(mia.sees("Kai"));
  EXPECT_TRUE(mia.sees("Kenta"));

  // An answer that comes once the typing has ended shows its players beside the friends that match.
  mia.tap("closesearchup");
  // Makes the hook hold the next answer that finds Kai once more.
  held.clear();
  search("K");
  mia.pressEnter();
  world.advance(100);
  EXPECT_FALSE(mia.sees("Kenta"));
  server::Context& context = world.server().context();
  // The held answer needs another message to travel with, and this one is there only to carry it.
  context.transact([&] { context.clients.push(mia.uid(), Json::object({{"msgType", "none"}})); });
  world.advance(500);
  EXPECT_EQ(held, "-");
  EXPECT_TRUE(mia.sees("Kenji"));
  EXPECT_TRUE(mia.sees("Kenta"));
  // The hook refers to held, which ends with this body, while the world lives on in the fixture.
  world.onServerMessage = {};
}

TEST_F(FriendsPanel, ASearchThatGoesUnansweredLeavesTheOthersOnTheirWayToSetTheList) {
  openWithAFriendAndAStranger();
  // The first search is lost, and the route works again from 9000 on. At 11000 the second search
  // is only 2000 old and can still be answered.
  world.server().drop(std::string(routes::searchFriends));
  search("K");
  world.advance(9'000);
  world.server().restore(std::string(routes::searchFriends));
  // The answer to the next keystroke comes only after the first search has run out of time.
  std::string held;
  bool release = false;
  world.onServerMessage = [&](Player& receiver, std::string& message) {
    if (&receiver != &mia) return true;
    if (!release && message.find("Kenta") != std::string::npos) {
      held = message;
      return false;
    }
    // The exchange empties held, so the messages that follow are passed on unchanged.
    if (release) message += std::exchange(held, {});
    return true;
  };
  mia.type("e");
  world.advance(2'000);
  // Without an answer held back, the checks below would prove nothing about a late one.
  ASSERT_FALSE(held.empty());
  release = true;
  server::Context& context = world.server().context();
  context.transact([&] { context.clients.push(mia.uid(), Json::object({{"msgType", "none"}})); });
  world.advance(500);
  EXPECT_TRUE(held.empty());
  EXPECT_TRUE(mia.sees("Kenta"));
  EXPECT_FALSE(mia.sees("Okay")) << "no failure is told while a search may still answer";
  world.onServerMessage = {};
}

TEST_F(FriendsPanel, UnansweredRequestsEndInOneMessageAndLeaveTheControlsWorking) {
  world.server().addAccount("Kenji");
  openFriends(mia);
  search("Kenji");
  world.server().drop(std::string(routes::msgDifferentiator));
  mia.tap("Add Friend");
  mia.tap("Okay");
  // Typing the name again has to bring the button back, which shows that the lost request has not
  // locked it.
  mia.tap("search field");
  mia.clearField();
  mia.type("Kenji");
  mia.waitFor("Add Friend");

  world.server().drop(std::string(routes::searchFriends));
  // Two searches go unanswered, yet a single Okay has to be enough: a second message would stand
  // in the way of the tap that closes the search.
  search("a");
  mia.type("b");
  mia.tap("Okay");
  world.advance(1000);
  mia.tap("closesearchup");
  mia.waitUntilGone("Add Friend");
}

TEST_F(FriendsPanel, ShowsTwentyRowsAtFirst) {
  // One friend more than the first twenty rows can hold.
  for (int i = 1; i <= 21; ++i) addAbsentFriend(world, mia, "Pal" + std::to_string(i));
  openFriends(mia);
  // Each drag moves 1000 up, and the pause lets the list come to rest before it is read.
  const auto scrollDown = [this] {
    for (int i = 0; i < 5; ++i) mia.drag({{540, 1600}, {540, 1400}, {540, 1000}, {540, 600}});
    world.advance(1500);
  };
  world.advance(300);
  scrollDown();
  EXPECT_TRUE(mia.sees("Pal20"));
  EXPECT_FALSE(mia.sees("Pal21"));
  mia.tap("seemore_friends");
  // The tap must not also reach a row and open its chat.
  EXPECT_FALSE(privateChat::getInstance(mia.config()));
  scrollDown();
  EXPECT_TRUE(mia.sees("Pal21"));
}

TEST_F(FriendsPanel, AGuestSeesThePerksAndSearchesNothing) {
  // A player added without a name is a guest. Mia does exist, so a search for her would have had
  // something to find.
  Player& guest = world.addPlayer();
  openFriends(guest);
  guest.tap("search field");
  guest.type("Mia");
  world.advance(500);
  EXPECT_TRUE(guest.sees("Challenge your friends"));
  EXPECT_EQ(sent(routes::searchFriends), 0);
}

TEST_F(FriendsPanel, EveryLoginButtonOfAGuestLeadsToAnAccount) {
  std::string name = "Lin";
  // The plus turns the lambda into a function pointer, the type that the two functions beside it
  // take in the list.
  for (const auto open : {openFriends, openPartyScreen, +[](Player& guest) {
                            openHub(guest);
                            openPublicChat(guest);
                          }}) {
    Player& guest = world.addPlayer({.language = "zh"});
    open(guest);
    guest.tap("Login/Sign-up");
    // Each pass needs an account of its own: Lina, Linaa, Linaaa.
    name += "a";
    submitSignUp(guest, {.name = name, .email = name + "@example.org"});
    guest.waitUntil("the account", [&] { return guest.profile().isLoggedinUser(); });
    world.advance(3000);
    openFriends(guest);
    EXPECT_FALSE(guest.sees("Login/Sign-up"));
  }
}

TEST_F(FriendsPanel, ThePickerGoesWithTheHub) {
  openPicker();
  // Leaving the hub has to take the picker with it.
  mia.pressBack();
  mia.waitUntilGone("Invite Friends");
}

TEST_F(FriendsPanel, ThePickerRefusesASecondGameWithOneFriend) {
  const std::string rival = addAbsentFriend(world, mia, "Kenji");
  const std::string other = addAbsentFriend(world, mia, "Zoe");
  openPicker();
  // The game is added after the picker has opened, so it has to be looked up at the tap and not
  // when the rows are built.
  mia.profile().setTurnGames({{.game_id = 1, .player1 = mia.uid(), .player2 = rival}});
  mia.tap("Invite");
  mia.waitFor("Game already exists between you and your friend.");
  EXPECT_THAT(picked, IsEmpty());

  // The second button belongs to Zoe. A friend who can be picked also closes the picker.
  mia.tap("Invite", 1);
  ASSERT_EQ(picked.size(), 1);
  EXPECT_EQ(picked[0].player1Details.uid, mia.uid());
  EXPECT_EQ(picked[0].player2Details.uid, other);
  EXPECT_FALSE(addFriendToPartypopup::getInstace(mia.config()));
}

TEST_F(FriendsPanel, TheTutorialStandsInForAnEmptyListAndOpensFromTheInfoIcon) {
  world.server().addAccount("Kenji");
  openPicker();
  mia.tap("When My Friends have Quibbel Installed");
  EXPECT_EQ(mia.findAll("textbase").size(), 1);
  // Opening the second section closes the first, so there is still one text.
  mia.tap("When My Friends doesn't have Quibbel");
  EXPECT_EQ(mia.findAll("textbase").size(), 1);
  EXPECT_EQ(mia.findAll("Share Link").size(), 2);

  // The field hides under the tutorial, which ends the search: the request stays listed.
  addAbsentRequester(world, mia, "Zoe");
  search("Kenji");
  mia.waitUntilGone("How to play with friends?");
  // Both the back button and the icon that opened the tutorial have to lead back to the list.
  for (const char* wayBack : {"backup1", "Infoiconup"}) {
    mia.tap("Infoiconup");
    mia.waitFor("How to play with friends?");
    EXPECT_EQ(mia.findAll("textbase").size(), 2);
    EXPECT_FALSE(mia.sees("acceptup"));
    mia.tap(wayBack);
    mia.waitFor("search field");
    EXPECT_TRUE(mia.sees("acceptup"));
  }
}

}  // namespace
}  // namespace quibbel::test
