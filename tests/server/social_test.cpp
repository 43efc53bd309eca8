/*
 * Covers friendship, blocking, player search and stored chat lines between accounts. Small helpers
 * send the requests, and tests read the outcome from the other side's pushes, from search results
 * or from the stored account. A friendship needs a request first and its acceptance second, and
 * the tests that need friends go through both steps. Checks that a player heard nothing look at
 * all pushes, so expected ones have to be taken first.
 */
#include <gmock/gmock.h>

#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Json about(Player& player, const std::string& route, const Player& other) {
  return player.request("friendsHandler." + route, Json::object({{"f_UID", other.uid}}));
}

// Every message carries a false uid and a false name, so any test that reads a delivered one also
// sees whether the server put in the true sender.
Json send(Player& from, const char* kind, const Player& to, const std::string& text = "hi") {
  return from.request("friendsHandler.msgDifferentiator",
                      Json::object({{"msgType", kind},
                                    {"msg", text},
                                    {"friendUid", to.uid},
                                    {"uid", "P1"},
                                    {"fromUserName", "Somebody else"}}));
}

// Keeps the order of the reply, which the tests check along with the names.
std::vector<std::string> found(Player& player, const std::string& route, const char* text = "") {
  std::vector<std::string> names;
  const Json reply = player.keyed("dataBaseHandler." + route, Json::object({{"searchText", text}}));
  for (const Json& entry : reply.items()) names.push_back(entry["nametoview"].asString());
  return names;
}

// The request has to come first, as an acceptance without one is refused. The request's push is
// taken so that later checks for silence do not find it.
void befriend(Player& asker, Player& other) {
  send(asker, "fr", other);
  about(other, "checkFriendListAndAccept", asker);
  other.take("fr");
}

class Social : public ServerTest {
 protected:
  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
};

TEST_F(Social, NobodyIsMadeAFriendOrWrittenToWithoutConsent) {
  EXPECT_TRUE(about(ann, "checkFriendListAndAccept", bob)["error"]);
  // Strangers can send none of these kinds; only "fr" is open to them.
  for (const char* kind : {"m", "sm", "af", "uf"}) EXPECT_TRUE(send(ann, kind, bob)["error"]);
  EXPECT_TRUE(send(ann, "fr", ann)["error"]);
  // An unnamed player is a guest, who cannot ask for friendship.
  EXPECT_TRUE(send(addPlayer(), "fr", bob)["error"]);
  EXPECT_THAT(bob.pushes, IsEmpty());

  befriend(ann, bob);
  // The text is cut to 1000 characters and still delivered, not refused.
  send(ann, "m", bob, std::string(5000, 'x'));
  const Json line = bob.take("m").at(0);
  EXPECT_EQ(line["uid"], Json(ann.uid));
  EXPECT_EQ(line["fromUserName"], Json("Ann"));
  EXPECT_EQ(line["msg"].asString().size(), 1000);
  // The sender gets back the very line that the friend received.
  EXPECT_THAT(ann.take("m"), ElementsAre(line));
}

TEST_F(Social, ABlockHoldsBothWaysUntilItIsLifted) {
  befriend(ann, bob);
  EXPECT_EQ(about(ann, "blockFriend", bob)["uid"], Json(bob.uid));
  // Blocking also ends the friendship, and Bob is told so.
  EXPECT_EQ(bob.take("uf").at(0)["ufEvent"]["f_UID"], Json(ann.uid));
  EXPECT_TRUE(send(bob, "m", ann)["error"]);
  // The replies are not looked at here. What counts is that a request reaches neither side,
  // whoever of the two sends it.
  send(bob, "fr", ann);
  send(ann, "fr", bob);
  EXPECT_THAT(ann.pushes, IsEmpty());
  EXPECT_THAT(bob.pushes, IsEmpty());
  EXPECT_THAT(found(bob, "searchFriends", "Ann"), IsEmpty());

  EXPECT_EQ(about(ann, "removeBlockFriend", bob)["f_UID"], Json(bob.uid));
  // Asked twice, Ann hears of it once, because the first request is still open.
  send(bob, "fr", ann);
  send(bob, "fr", ann);
  EXPECT_EQ(ann.take("fr").size(), 1);
  // Lifting the block lets requests through again but does not bring the friendship back.
  EXPECT_THAT(accountOf(ann).friends, IsEmpty());

  // This player never connects; it only carries the practice player's uid into the request.
  Player bot;
  bot.uid = server().areas().library.practicePlayers.front().uid;
  EXPECT_EQ(about(ann, "blockFriend", bot)["uid"], Json(bot.uid));
}

TEST_F(Social, FindsRegisteredPlayersByAPieceOfTheirName) {
  Player& hannah = addPlayer("Hannah");
  addPlayer();
  // Case does not matter and the piece may stand anywhere in the name, so "aNN" finds both.
  EXPECT_THAT(found(bob, "searchFriends", "aNN"), ElementsAre("Ann", "Hannah"));
  // Bob does not find himself, guests are not found, and the wildcard and the quote are taken as
  // plain text.
  for (const char* text : {"Bob", "Guest", "%", "' OR 1=1 --", " "}) {
    EXPECT_THAT(found(bob, "searchFriends", text), IsEmpty()) << text;
  }
  befriend(bob, ann);
  befriend(hannah, ann);
  // Ann links the two: Hannah is a friend of Bob's friend and not yet his own, while Ann herself
  // is left out.
  EXPECT_THAT(found(bob, "suggestedFriends"), ElementsAre("Hannah"));
}

TEST_F(Social, SearchesArePacedForEachDeviceAndAddress) {
  const auto search = [](Player& player) {
    return player.keyed("dataBaseHandler.searchFriends", Json::object({{"searchText", "a"}}));
  };
  for (int searches = 0; searches < 60; ++searches) ASSERT_TRUE(search(bob).isArray());
  EXPECT_EQ(search(bob)["error"], "too many searches");
  // Another device of the same account has an allowance of its own.
  EXPECT_TRUE(search(addDeviceOf(bob)).isArray());

  std::vector<Player*> household(4);
  for (Player*& guest : household) guest = &addGuestAt("192.0.2.7");
  int answered = 0;
  for (Player* guest : household) {
    // The guest takes over the uid and key that the server's last reply gave it and announces the
    // uid, so that its searches are made as that account.
    guest->uid = guest->lastReply()["uid"].asString();
    guest->key = guest->lastReply()["sK"].asString();
    guest->request("entryHandler.updateUID", Json::object({{"newUID", guest->uid}}));
    for (int searches = 0; searches < 60; ++searches) answered += search(*guest).isArray();
  }
  // Each of the four stays within its own 60, which makes 240 searches, but their shared address
  // is answered only 200 times.
  EXPECT_EQ(answered, 200);
  wait(60);
  EXPECT_TRUE(search(bob).isArray());
  EXPECT_TRUE(search(*household.back()).isArray());
}

/// Only registered names are searched, from an index of their own, which an older database gains
/// at its start.
TEST_F(Social, SearchesReadAnIndexOfRegisteredNamesAlone) {
  Database& database = server().context().database;
  // Puts the database into the state of an older one, so that the next start has to build the
  // index.
  database.define("DROP INDEX registered_names");
  database.commit();
  restart();
  ann.connect(server());
  for (int guests = 0; guests < 3; ++guests) server().addAccount();
  EXPECT_TRUE(server().context().database.row(
      "SELECT 1 FROM sqlite_master WHERE name = 'registered_names'"));
  EXPECT_THAT(found(ann, "searchFriends", "b"), ElementsAre("Bob"));
}

TEST_F(Social, TheNewestHundredLinesWaitAcrossARestart) {
  befriend(ann, bob);
  bob.disconnect();
  // This sends 101 lines, "0" to "100". Only a hundred are kept, so "0" is the one dropped.
  for (int i = 0; i <= 100; ++i) {
    send(ann, "m", bob, std::to_string(i));
    wait(1);
  }
  // This kind is not kept as a chat line: the newest line below is still "100".
  send(ann, "sm", bob, "gameInvite");
  restart();
  bob.connect(server());
  const auto fetch = [this] { return bob.keyed("dataBaseHandler.fetchDetailsNeedAtStart"); };
  const auto lines = fetch()["chat"]["chat"].unwrapped()[ann.uid].asStrings();
  ASSERT_EQ(lines.size(), 100);
  EXPECT_EQ(lines.front(), "1");
  EXPECT_EQ(lines.back(), "100");
  // Lines are handed over once, and a second fetch has no chat left.
  EXPECT_FALSE(fetch()["chat"]);
}

}  // namespace
}  // namespace quibbel::server::test
