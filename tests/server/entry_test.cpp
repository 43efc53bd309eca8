/*
 * Checks what a connection may do before and after it proves whose it is. A connection enters with
 * an id, and the tests then compare what it is refused, what pushes it hears and what the stored
 * account looks like. The impostor is the starting point: it bears a friend's id without the key,
 * and a test gives it the key at entry, with the start-up fetch or with a reconnection, or never.
 * Bob, a friend, sends messages whose copies show which connections count as Ann's.
 */
#include <gmock/gmock.h>

#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

Json message(const Player& to, const std::string& text = "hi") {
  return Json::object({{"msgType", "m"}, {"msg", text}, {"friendUid", to.uid}});
}

// Handlers refuse in two shapes, an error or a key mismatch flag, and the table of attempts below
// meets both.
bool isRefused(const Json& reply) { return reply.has("error") || reply["sKMissMatch"].isTrue(); }

/// Ann and Bob are friends; Eve knows Ann's id, but not her key.
class Entering : public ServerTest {
 protected:
  // Ann and Bob are members with initializers, so their accounts exist by the time this body edits
  // them. The friendship is entered on both sides.
  Entering() {
    server().editAccount(ann.uid, [&](Account& account) { account.friends = {bob.uid}; });
    server().editAccount(bob.uid, [&](Account& account) { account.friends = {ann.uid}; });
  }

  /// A connection that names the account but shows no key.
  Player& impostorOf(const Player& victim) {
    // The stranger has already entered under its own id, so it must hang up and connect again for
    // the new id to be sent. Its key stays empty, and connect() then leaves it out.
    Player& impostor = addStranger();
    impostor.disconnect();
    impostor.uid = victim.uid;
    impostor.connect(server());
    return impostor;
  }

  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
};

TEST_F(Entering, WithAnIdAloneNeitherHearsNorActsAsThePlayer) {
  Player& eve = impostorOf(ann);
  // A copy, to be compared with the account once all the attempts have been made.
  const Account before = accountOf(ann);

  struct Attempt {
    const char* route;
    Json body;
  };
  const Attempt attempts[] = {
      {"friendsHandler.msgDifferentiator", message(bob, "as Ann")},
      {"friendsHandler.pushGlobalMessage", Json::object({{"msgId", 2}})},
      {"gameHandler.usernameAuth", Json::object({{"username", "Eve"}})},
      {"dataBaseHandler.updateNotificationToken", Json::object({{"token", "eve's"}})},
      {"dataBaseHandler.updateGuestToken", Json::object({{"token", "eve's"}})},
      {"roomHandler.createParty", Json::object()},
      {"roomHandler.joinRoom", Json::object()},
      {"roomHandler.findTurnBasedPlayer", Json::object({{"options", Json::object()}})},
      {"roomHandler.findTurnBasedPlayer",
       Json::object({{"options", Json::object({{"friendUid", bob.uid}})}})},
      {"friendsHandler.blockFriend", Json::object({{"f_UID", bob.uid}})},
      {"friendsHandler.unFriend", Json::object({{"f_UID", bob.uid}})},
      {"gameHandler.shareGame", Json::object()},
      {"gameHandler.claimReward",
       Json::object({{"rewardId", "SHARE"}, {"key", 28}, {"curntVal", 999}})},
      {"entryHandler.updateUID", Json::object({{"newUID", ann.uid}})},
      {"dataBaseHandler.fetchDetailsNeedAtStart",
       Json::object({{"uid", ann.uid}, {"sK", "guessed"}})},
  };
  for (const Attempt& attempt : attempts) {
    EXPECT_TRUE(isRefused(eve.request(attempt.route, attempt.body)))
        << attempt.route << " " << attempt.body.dump();
  }
  // Reconnecting is not refused but answered with "go", which gives away nothing of Ann's.
  const Json reconnected = eve.request("entryHandler.reconnect", Json::object({{"drawCount", 0}}));
  EXPECT_EQ(reconnected, Json::object({{"go", true}}));

  bob.request("friendsHandler.msgDifferentiator", message(ann, "for Ann only"));
  EXPECT_THAT(ann.take("m"), SizeIs(1));
  EXPECT_THAT(eve.pushes, IsEmpty());
  // The sender gets a copy of its own message. One copy and nothing else shows that Eve's "as Ann"
  // never reached Bob.
  EXPECT_THAT(bob.take("m"), SizeIs(1));
  EXPECT_THAT(bob.pushes, IsEmpty());
  EXPECT_EQ(storedForm(accountOf(ann)), storedForm(before));
  EXPECT_THAT(accountOf(bob).friends, testing::ElementsAre(ann.uid));
}

TEST_F(Entering, AForeignClientActsAsThePlayerOnceItShowsTheKey) {
  // It enters with the id alone, and shows the key with the start-up fetch.
  Player& foreign = impostorOf(ann);
  // Set after the connection was made, so the entry went without it and the fetch below is the
  // first to carry it.
  foreign.key = ann.key;
  EXPECT_EQ(foreign.keyed("dataBaseHandler.fetchDetailsNeedAtStart",
                          Json::object({{"uid", ann.uid}}))["profile"]["nametoview"],
            "Ann");
  bob.request("friendsHandler.msgDifferentiator", message(ann));
  EXPECT_THAT(foreign.take("m"), SizeIs(1));
  EXPECT_THAT(ann.take("m"), SizeIs(1));
  // Drops what Bob has so far, his own copy included, so that the count below is of the foreign
  // client's message alone.
  bob.pushes.clear();
  EXPECT_FALSE(foreign.request("friendsHandler.msgDifferentiator", message(bob)).has("error"));
  EXPECT_THAT(bob.take("m"), SizeIs(1));

  // One that was never given an account makes a guest, switches to it and plays.
  Player& newcomer = addStranger();
  const Json made = newcomer.request("dataBaseHandler.createNewGuestUser");
  newcomer.uid = made["uid"].asString();
  newcomer.key = made["sK"].asString();
  // No key goes with this switch; it is sent on the connection that made the guest.
  EXPECT_FALSE(newcomer.request("entryHandler.updateUID", Json::object({{"newUID", newcomer.uid}}))
                   .has("error"));
  EXPECT_TRUE(newcomer.keyed("dataBaseHandler.fetchDetailsNeedAtStart",
                             Json::object({{"uid", newcomer.uid}}))["profile"]);
  EXPECT_FALSE(isRefused(newcomer.request("roomHandler.joinRoom")));

  // A key shown with the reconnection is proof too.
  Player& returning = impostorOf(bob);
  EXPECT_EQ(returning.request("entryHandler.reconnect", Json::object({{"sK", bob.key}})),
            Json::object({{"go", true}}));
  EXPECT_FALSE(isRefused(
      returning.request("gameHandler.usernameAuth", Json::object({{"username", "Robert"}}))));
  EXPECT_EQ(accountOf(bob).name, "Robert");
}

TEST_F(Entering, EveryWindowThatShowsTheKeyHearsThePlayer) {
  Player& second = impostorOf(ann);
  // Connects a second time because connect() sends the key only if it is set by then.
  second.disconnect();
  second.key = ann.key;
  second.connect(server());
  bob.request("friendsHandler.msgDifferentiator", message(ann));
  EXPECT_THAT(ann.take("m"), SizeIs(1));
  EXPECT_THAT(second.take("m"), SizeIs(1));

  // A wrong key on entry proves nothing, and the entry is answered as usual.
  Player& guesser = impostorOf(ann);
  guesser.disconnect();
  guesser.key = "guessed";
  guesser.connect(server());
  EXPECT_TRUE(isRefused(guesser.request("roomHandler.joinRoom")));
  EXPECT_TRUE(guesser.request("entryHandler.entry", Json::object({{"uid", ann.uid}}))["details"]);
}

}  // namespace
}  // namespace quibbel::server::test
