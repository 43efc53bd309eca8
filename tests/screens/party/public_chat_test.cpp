/*
 * Checks the public chat of the hub: who may post and how often, what a reader is shown, and how
 * the answer to a post turns strangers into friends with a party. Posts come either from a second
 * player through postPhrase or straight from the server through receive. The number kept in the
 * profile is checked apart from what is on the screen.
 */
#include "data/profile_manager.h"
#include "screens/popups/popupui_class.h"
#include "screens/social/party/party_class.h"
#include "screens/social/public_chat/global_chat_class.h"
#include "screens/social/public_chat/party_answer.h"
#include "server/areas.h"
#include "tests/support/journey.h"
#include "tests/support/party.h"
#include "tests/support/quick_game.h"
#include "tests/support/whole_game.h"

namespace quibbel::test {
namespace {

// Each test adds its own readers, who start with the public chat already open.
class PublicChat : public Journey {
 protected:
  PublicChat() { world.language = "en"; }

  // A player with an empty name is treated as a guest, who can read but is asked to log in before
  // posting.
  Player& addReader(const std::string& name) {
    Player& player = world.addPlayer({.name = name});
    openHub(player);
    openPublicChat(player);
    return player;
  }

  // Delivers a post as if someone else had written it, which avoids the cooldown of a real poster.
  // A post without a uid gets P1. It is taken by value because the missing fields are filled in
  // here.
  void receive(const Player& player, Json post) {
    post.set("msgType", "gcm");
    if (!post["uid"]) post.set("uid", "P1");
    server::Context& context = world.server().context();
    context.transact([&] { context.clients.push(player.uid(), post); });
    world.advance(100);
  }

  static std::size_t stored(const Player& player) {
    return player.profile().getGlobalChatParams().size();
  }
};

TEST_F(PublicChat, PostsReachEverybodyOnceAndNotFasterThanTheCooldown) {
  Player& mia = addReader("Mia");
  Player& guest = addReader("");
  EXPECT_TRUE(guest.sees("Login to use global chat"));
  EXPECT_FALSE(guest.sees("emojiup"));

  postPhrase(mia, "Join my Party Game");
  // This tap falls into the cooldown and only shows the seconds left. The same tap after the count
  // has run out posts, so two posts are stored and not three.
  mia.tap("emojiup");
  EXPECT_TRUE(mia.sees("4"));
  mia.waitFor("1");
  mia.waitUntilGone("1");
  mia.tap("emojiup");
  guest.waitFor("emoji1");
  EXPECT_EQ(stored(mia), 2);
  EXPECT_EQ(stored(guest), 2);

  // Neither a guest nor the poster can answer.
  for (Player* player : {&mia, &guest}) player->tap("Join Party");
  world.advance(1000);
  EXPECT_FALSE(partyClass::isInParty(mia.config()));
  EXPECT_THAT(mia.account().friends, testing::IsEmpty());

  mia.tap("closegup");
  mia.tap("playwithfriendsup");
  mia.waitFor("Start Party Game");
}

TEST_F(PublicChat, TheBackKeyClosesOnlyThePublicChatAndThenTheHub) {
  Player& mia = addReader("Mia");
  mia.pressBack();
  EXPECT_FALSE(globalChatClass::getInstance(mia.config()));
  EXPECT_TRUE(mia.sees("Quick Game"));
  // The hub's buttons work again.
  openPublicChat(mia);
  // The first press closes the chat, the second the hub below it. One press must not do both.
  mia.pressBack();
  mia.pressBack();
  mia.waitUntilGone("Quick Game");
  EXPECT_TRUE(mia.sees("Play"));
}

TEST_F(PublicChat, TheBackKeyClosesWhatLiesOverThePublicChatFirst) {
  Player& guest = addReader("");
  guest.tap("Login/Sign-up");
  guest.waitFor("Email Id");
  guest.pressBack();
  EXPECT_FALSE(guest.sees("Email Id"));
  EXPECT_TRUE(globalChatClass::getInstance(guest.config()));

  popupuiClass::new_(guest.config())->okpopup({.text = "Drawing sent!"});
  guest.pressBack();
  EXPECT_FALSE(guest.sees("Drawing sent!"));
  EXPECT_TRUE(globalChatClass::getInstance(guest.config()));
  guest.pressBack();
  EXPECT_FALSE(globalChatClass::getInstance(guest.config()));
  EXPECT_TRUE(guest.sees("Quick Game"));

  // The phrase picker is a layer of its own.
  Player& mia = addReader("Mia");
  // Opens the list of phrases, which the next press closes while the chat stays. It takes another
  // press to close the chat.
  mia.tap("clicktochatup");
  mia.waitFor("Hey all!");
  mia.pressBack();
  EXPECT_FALSE(mia.sees("Hey all!"));
  EXPECT_TRUE(mia.sees("clicktochatup"));
  mia.pressBack();
  EXPECT_FALSE(globalChatClass::getInstance(mia.config()));
}

TEST_F(PublicChat, EitherPartyPhraseMakesStrangersFriendsAndAParty) {
  for (const auto& [phrase, button] : {std::pair("Invite me to a Party", "invitepartyup"),
                                       std::pair("Join my Party Game", "joinpartyup")}) {
    // Both rounds share one world, so the button's name is added to keep the players of the second
    // round apart from those of the first.
    Player& poster = addReader(std::string("A") + button);
    Player& second = addReader(std::string("B") + button);
    postPhrase(poster, phrase);
    second.tap(button);
    for (Player* player : {&poster, &second}) {
      waitForCompany(*player, 1);
      agreeToRules(*player);
      EXPECT_EQ(player->profile().getfriends().friends.size(), 1);
      EXPECT_FALSE(globalChatClass::getInstance(player->config()));
    }

    // Now there is a party already: that of the one who invites, or of the one who is joined.
    Player& third = addReader(std::string("C") + button);
    openPublicChat(poster);
    // The phrase decides who posts and who taps. For an invitation the third player posts and the
    // poster taps; for joining it is the other way round. Either way the third enters the existing
    // party, and all three see two others.
    const bool invites = std::string(button) == "invitepartyup";
    postPhrase(invites ? third : poster, phrase);
    (invites ? poster : third).tap(button);
    for (Player* player : {&poster, &second, &third}) waitForCompany(*player, 2);
  }
}

TEST_F(PublicChat, TellsOfTheFriendshipAndThenOfWhatStandsInTheWay) {
  Player& mia = addReader("Mia");
  Player& leo = addReader("Leo");
  postPhrase(leo, "Join my Party Game");
  mia.waitFor("Join Party");
  // Leo goes offline after posting. The friendship is still made, and its notice comes before the
  // one that he cannot be reached.
  leo.quit();
  mia.tap("Join Party");
  mia.waitFor("You are now friends with Leo");
  mia.waitFor("User is not online");

  // The second value says whether the reader is in a party. It changes the meaning of the same
  // reply: inOtherParty refers to the reader when true and to the poster when false.
  const std::tuple<const char*, bool, const char*> cases[] = {
      {R"({"joinParty": "inGa"})", false, "User is in other party"},
      {R"({"joinParty": "join", "rid": "full"})", false, "Party is already full"},
      {R"({"joinParty": "join", "rid": "inOtherParty"})", true, "You are already in a party"},
      {R"({"joinParty": "join", "rid": "inOtherParty"})", false, "User is in other party"},
      {R"({"joinParty": "join", "rid": "party1"})", false, ""}};
  for (const auto& [reply, isInParty, notice] : cases) {
    EXPECT_EQ(public_chat::partyObstacle(*Json::parse(reply), isInParty), notice);
  }
}

TEST_F(PublicChat, APosterWhoHasGoneOnToAGameIsNotPulledOutOfIt) {
  Player& mia = addReader("Mia");
  Player& leo = addReader("Leo");
  postPhrase(leo, "Join my Party Game");
  leo.tap("closegup");
  // Puts Leo into a game after his post, which is still there for Mia to answer.
  stageGame(leo, sampleScores(leo, {0, 0}));
  mia.tap("Join Party");
  mia.waitFor("Leo already in Game");
  for (const Player* player : {&mia, &leo}) EXPECT_FALSE(partyClass::isInParty(player->config()));
}

TEST_F(PublicChat, KeepsNineteenPostsAndCountsThoseThatArriveWhileBrowsing) {
  Player& mia = addReader("Mia");
  for (int i = 0; i < 25; ++i) receive(mia, Json::object({{"msgId", 4}}));
  // Of 25 posts, 19 are kept.
  EXPECT_EQ(stored(mia), 19);

  const Point middle = mia.waitFor("globalchat_frame").contentBounds().centre();
  // Drags away from the newest posts and repeats the last point, so the finger rests before it is
  // lifted. The two posts that follow are only counted, and a tap on the counter leads to them.
  mia.drag({middle + Point{0, 400}, middle + Point{0, 300}, middle, middle, middle});
  for (int i = 0; i < 2; ++i) receive(mia, Json::object({{"msgId", 6}}));
  EXPECT_TRUE(mia.sees("2"));
  EXPECT_FALSE(mia.sees("Wait"));
  mia.tap("newposts");
  mia.waitFor("Wait");
  EXPECT_FALSE(mia.sees("newposts"));
}

TEST_F(PublicChat, ShowsNothingOfUnknownEmojisPhrasesOrBlockedPlayers) {
  Player& mia = addReader("Mia");
  // The name of twelve letters is shown with its first ten. An unknown emoji must not appear as
  // its bare id.
  receive(mia, Json::object({{"nametoview", "Abcdefghijkl"}, {"emojiId", "glogingup"}}));
  // Markup in a name is shown as typed, and an unknown phrase number must not fall back to another
  // phrase.
  receive(mia, Json::object({{"nametoview", "<i>Eve</i>"}, {"msgId", 77}}));
  EXPECT_TRUE(mia.sees("Abcdefghij"));
  EXPECT_TRUE(mia.sees("<i>Eve</i>"));
  EXPECT_FALSE(mia.sees("glogingup"));
  EXPECT_FALSE(mia.sees("Hey all!"));

  mia.profile().setfriends({.blocked = {{.uid = "P2"}}});
  receive(mia, Json::object({{"uid", "P2"}, {"msgId", 4}}));
  // The two unknown posts are kept, though their content is not shown; the one from the blocked P2
  // is not even stored.
  EXPECT_EQ(stored(mia), 2);
}

}  // namespace
}  // namespace quibbel::test
