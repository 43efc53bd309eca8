/*
 * Drives parties, lobbies and games through the requests that clients send, with several accounts,
 * and several connections of one account, on one server. Most tests let one player create a party,
 * hand its rid to the others, and then check both the pushes that each connection heard and the
 * server's own records of parties and rooms. Pushes pile up in each player until they are taken or
 * cleared, so a test empties them before the event that it wants to observe. Where a test expects
 * silence from a connection, it often waits first, so that a late push has time to arrive.
 */
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

class PartiesTest : public ServerTest {
 protected:
  // The reply is a list, and the party's rid is in its first entry.
  static Json create(Player& host) { return host.request("roomHandler.createParty").at(0)["rid"]; }
  // A successful join answers with a list of those present, the joiner included, which tests
  // count. A refused one answers with an object that holds an error.
  static Json join(Player& player, const Json& rid) {
    return player.request("roomHandler.joinParty", Json::object({{"rid", rid}}));
  }
  // The request names only the poster, so the server has to find the party itself. The reply's rid
  // is a party's, the word "full", or absent when there is no party to enter.
  static Json answer(Player& player, const Player& poster) {
    return player.request("friendsHandler.acceptAndJoinParty",
                          Json::object({{"f_UID", poster.uid}}));
  }
};

TEST_F(PartiesTest, HoldsSixRegisteredPlayers) {
  Player& host = addPlayer("Host");
  const Json rid = create(host);
  // A host who creates again while alone in a party gets the same party back, not a second one.
  EXPECT_EQ(create(host), rid);
  // A player added without a name is a guest, and guests are refused.
  EXPECT_TRUE(join(addPlayer(), rid)["error"]);
  // The host already counts as one, so the first to join is told of 2 players and the last of 6.
  for (std::size_t size = 2; size <= 6; ++size) {
    EXPECT_EQ(join(addPlayer("P" + std::to_string(size)), rid).items().size(), size);
  }
  // One push for each of the five who joined; the refused guest caused none.
  EXPECT_EQ(host.take("onActorJoin").size(), 5);

  Player& late = addPlayer("Late");
  EXPECT_TRUE(join(late, rid)["error"]);
  // A post with msgId 2 is what acceptAndJoinParty answers. Without it the answer would be refused
  // before the size of the party mattered.
  host.request("friendsHandler.pushGlobalMessage", Json::object({{"msgId", 2}}));
  // A full party is reported in the rid field, not as an error.
  EXPECT_EQ(answer(late, host)["rid"], "full");
}

TEST_F(PartiesTest, MessagesStayInThePartyAndNameTheirTrueSender) {
  Player& mia = addPlayer("Mia");
  Player& leo = addPlayer("Leo");
  Player& eve = addPlayer("Eve");
  join(leo, create(mia));
  // Leo sends this in Mia's name and lists Eve, who is outside the party, as a recipient. The
  // server must take the sender from the connection and the recipients from the party.
  const Json message = Json::object({{"msg", "hi"},
                                     {"uid", mia.uid},
                                     {"fromUserName", "Mia"},
                                     {"friendsUid", Json::array({mia.uid, eve.uid})}});
  // Had Eve's attempt been delivered, each member would hear two messages below instead of one.
  EXPECT_TRUE(eve.request("friendsHandler.partyMessage", message)["error"]);
  leo.request("friendsHandler.partyMessage", message);
  // The sender hears his own message too, in the same form as the others.
  for (Player* member : {&mia, &leo}) {
    const auto heard = member->take("pm");
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0]["uid"], leo.uid);
    EXPECT_EQ(heard[0]["fromUserName"], "Leo");
  }
  EXPECT_FALSE(eve.has("pm"));

  // This is Leo's only connection, so losing it takes him out of the party and Mia is told his
  // uid.
  leo.disconnect();
  EXPECT_EQ(await(mia, "k")["k"], leo.uid);
}

TEST_F(PartiesTest, NobodyIsBefriendedOrInvitedOnAStrangersWord) {
  Player& mia = addPlayer("Mia");
  Player& eve = addPlayer("Eve");
  // Mia has posted nothing yet, so there is nothing to answer.
  EXPECT_TRUE(answer(eve, mia)["error"]);
  mia.request("friendsHandler.pushGlobalMessage", Json::object({{"msgId", 2}}));
  // The wait is in seconds. After eleven minutes the post is too old to be answered.
  wait(11 * 60);
  EXPECT_TRUE(answer(eve, mia)["error"]);
  // The rid belongs to a party that Eve has really made, so an unknown party cannot be the reason
  // for the refusal.
  const Json invitation = Json::object(
      {{"msgType", "pi"}, {"msg", "dirjoin"}, {"friendUid", mia.uid}, {"rid", create(eve)}});
  EXPECT_TRUE(eve.request("friendsHandler.msgDifferentiator", invitation)["error"]);

  // The first post has lapsed, so a fresh one is needed for the block to be the only thing left
  // that stops Eve.
  mia.request("friendsHandler.pushGlobalMessage", Json::object({{"msgId", 2}}));
  server().editAccount(mia.uid, [&](Account& account) { account.blocked = {eve.uid}; });
  EXPECT_TRUE(answer(eve, mia)["error"]);
  // This covers the whole test: no attempt of Eve's reached Mia, and her own posts did not come
  // back to her.
  EXPECT_TRUE(mia.pushes.empty());
  EXPECT_TRUE(accountOf(mia).friends.empty());
}

TEST_F(PartiesTest, APublicPostIsWrittenOnceForEveryConnectionOfEveryoneElse) {
  Player& mia = addPlayer("Mia");
  Player& leo = addPlayer("Leo");
  Player& leoAgain = addStranger();
  // The connection is dropped before its uid and key are replaced, so that the next connect opens
  // a second connection of Leo's account.
  leoAgain.disconnect();
  leoAgain.uid = leo.uid;
  leoAgain.key = leo.key;
  leoAgain.connect(server());
  std::vector<Player*> everyoneElse = {&leo, &leoAgain};
  for (int guests = 0; guests < 5; ++guests) everyoneElse.push_back(&addPlayer());
  addStranger();

  mia.request("friendsHandler.pushGlobalMessage", Json::object({{"msgId", 4}}));
  EXPECT_FALSE(mia.has("gcm"));
  // Comparing the frames, and not just the bodies, shows that what is sent does not vary with the
  // recipient.
  const Frame written = leo.pushes.at(0).frame;
  for (Player* player : everyoneElse) {
    // Stops the test here if nothing came, since the next lines read the first push.
    ASSERT_EQ(player->pushes.size(), 1);
    EXPECT_EQ(player->pushes[0].body["msgId"], 4);
    EXPECT_EQ(player->pushes[0].frame, written);
    player->pushes.clear();
  }

  // Each connection of an account hears it for as long as it acts as that account.
  const Clients& clients = server().context().clients;
  leo.disconnect();
  // One of the account's two connections is gone, and the other keeps it online.
  EXPECT_TRUE(clients.isOnline(leo.uid));
  mia.request("friendsHandler.pushGlobalMessage", Json::object({{"msgId", 5}}));
  EXPECT_EQ(leoAgain.take("gcm").size(), 1);
  leoAgain.disconnect();
  EXPECT_FALSE(clients.isOnline(leo.uid));
  // An account without a connection has an empty origin, while Mia, still connected, has one.
  EXPECT_EQ(clients.originOf(leo.uid), "");
  EXPECT_NE(clients.originOf(mia.uid), "");
}

TEST_F(PartiesTest, KeepsThePlacesForAWhileAfterAGame) {
  Player& mia = addPlayer("Mia");
  Player& leo = addPlayer("Leo");
  const Json rid = create(mia);
  join(leo, rid);
  mia.request("roomHandler.startPartyGame");
  EXPECT_TRUE(join(addPlayer("Late"), rid)["error"]);
  while (!await(mia, "te")["gameOver"]) ASSERT_FALSE(HasFailure());

  // The reply lists only those who are back, so it holds Mia alone, although the party still keeps
  // both places, as membersOf shows below.
  EXPECT_EQ(join(mia, rid).items().size(), 1);
  // With only Mia back, the party cannot start another game.
  EXPECT_TRUE(mia.request("roomHandler.startPartyGame")["error"]);
  const Parties& parties = server().areas().parties;
  EXPECT_EQ(parties.membersOf(rid.asString()).size(), 2);
  // Leo has not come back, so whoever answers his post must not be sent into this party.
  leo.request("friendsHandler.pushGlobalMessage", Json::object({{"msgId", 2}}));
  const Json outcome = answer(addPlayer("Eve"), leo);
  EXPECT_EQ(outcome["joinParty"], "join");
  EXPECT_FALSE(outcome["rid"]);
  // Just over five minutes later Leo's unclaimed place is gone. Mia joined again after the game
  // and keeps hers.
  wait(301);
  EXPECT_EQ(parties.membersOf(rid.asString()), std::vector{mia.uid});
}

TEST_F(PartiesTest, APartyLobbyLeftOnOneDeviceClosesOnTheAccountsOthers) {
  for (const std::string leave :
       {"roomHandler.leaveRoom", "roomHandler.leaveParty", "roomHandler.joinRoom"}) {
    Player& mia = addPlayer("Mia");
    Player& leo = addPlayer("Leo");
    Player& leoElsewhere = addDeviceOf(leo);
    join(leo, create(mia));
    mia.request("roomHandler.startPartyGame");
    // The lobby is shown on every device of a member, even on leoElsewhere, which never joined the
    // party itself. Taking the pushes also checks that each came just once.
    for (Player* device : {&mia, &leo, &leoElsewhere}) EXPECT_EQ(device->take("tl").size(), 1);
    // Noted before the leave, because joinRoom puts Leo into another room: the check at the end
    // can only ask that his room is a different one, not that he has none.
    const std::string lobby = server().areas().rooms.roomOf(leo.uid);

    // Joining a room of strangers leaves the party's lobby too.
    leoElsewhere.request(leave);
    // No game will start for Leo, so neither of his lobbies may wait for one.
    EXPECT_TRUE(await(leo, "al")["al"]) << leave;
    EXPECT_TRUE(await(mia, "al")["al"]) << leave;
    // The device that asked is not told to close.
    EXPECT_FALSE(leoElsewhere.has("al")) << leave;
    EXPECT_NE(server().areas().rooms.roomOf(leo.uid), lobby) << leave;
  }
}

TEST_F(PartiesTest, APartyLeftOnOneDeviceIsLeftOnTheAccountsOthers) {
  // Leaving the party, or making another one, takes the account out of it on all its devices.
  for (const std::string leave : {"roomHandler.leaveParty", "roomHandler.createParty"}) {
    Player& mia = addPlayer("Mia");
    Player& leo = addPlayer("Leo");
    Player& leoElsewhere = addDeviceOf(leo);
    const Json rid = create(mia);
    // Both of Leo's windows accept the same invitation.
    join(leo, rid);
    join(leoElsewhere, rid);
    // A second window that joins does not push the first one out.
    EXPECT_FALSE(leo.has("al")) << leave;
    // Cleared so that the single "al" counted below can only come from the leave.
    leo.pushes.clear();

    leoElsewhere.request(leave);
    EXPECT_EQ(leo.take("al").size(), 1) << leave;
    EXPECT_FALSE(leoElsewhere.has("al")) << leave;
    EXPECT_EQ(mia.take("k").at(0)["k"], leo.uid) << leave;
    // After createParty Leo is in a party of his own, so the check looks at who remains in the old
    // one.
    EXPECT_EQ(server().areas().parties.membersOf(rid.asString()), std::vector{mia.uid}) << leave;
  }
}

TEST_F(PartiesTest, AMemberIsKeptByTheDevicesThatEnteredTheParty) {
  Player& mia = addPlayer("Mia");
  Player& leo = addPlayer("Leo");
  // This device is connected to Leo's account but never joins the party.
  Player& leoAtMenu = addDeviceOf(leo);
  const Json rid = create(mia);
  join(leo, rid);
  Player& leoAlsoIn = addDeviceOf(leo);
  join(leoAlsoIn, rid);

  // Another window that shows the party keeps him in it; one idle at the menu does not.
  leo.disconnect();
  // Gives a wrong "k" time to arrive before its absence is checked.
  wait(1);
  EXPECT_FALSE(mia.has("k"));
  leoAlsoIn.disconnect();
  EXPECT_EQ(await(mia, "k", 1)["k"], leo.uid);
  EXPECT_EQ(server().areas().parties.membersOf(rid.asString()), std::vector{mia.uid});
  // The account is still online through this device, so Leo lost his place because no device that
  // had joined was left.
  EXPECT_TRUE(leoAtMenu.isConnected());
}

TEST_F(PartiesTest, AnotherDeviceOfTheAccountComingBackFromTheMenuKeepsItsSeat) {
  // The device that comes back shows no game, but the account's other one may: the seat stays.
  for (const bool started : {false, true}) {
    Player& mia = addPlayer("Mia");
    Player& leo = addPlayer("Leo");
    Player& leoElsewhere = addDeviceOf(leo);
    join(leo, create(mia));
    mia.request("roomHandler.startPartyGame");
    const std::string room = server().areas().rooms.roomOf(leo.uid);
    // In one pass the game is already under way when the other device drops; in the other pass the
    // lobby is still waiting.
    if (started) await(leo, "ps");
    leo.pushes.clear();

    leoElsewhere.disconnect();
    leoElsewhere.connect(server());
    EXPECT_TRUE(
        leoElsewhere.request("entryHandler.reconnect", Json::object({{"VCode", 5000}}))["go"])
        << started;
    EXPECT_EQ(server().areas().rooms.roomOf(leo.uid), room) << started;
    // The next push of a running game, or the start that the lobby was waiting for, shows that
    // Leo's first device still has its seat.
    EXPECT_FALSE(await(leo, started ? "gt" : "ps").isNull()) << started;
    EXPECT_FALSE(leo.has("al")) << started;
  }
}

TEST_F(PartiesTest, AGameLeftOnOneDeviceClosesTheAccountsOthers) {
  Player& mia = addPlayer("Mia");
  Player& leo = addPlayer("Leo");
  Player& leoElsewhere = addDeviceOf(leo);
  join(leo, create(mia));
  mia.request("roomHandler.startPartyGame");
  await(leo, "ps");
  await(leo, "s");

  leoElsewhere.request("gameHandler.forceQuitGame");
  // Lets the server close the other connection before its state is read.
  wait(1);
  // Only the account's other device is closed. The one that quit stays connected, and so does the
  // other player.
  EXPECT_FALSE(leo.isConnected());
  EXPECT_TRUE(leoElsewhere.isConnected());
  EXPECT_TRUE(mia.isConnected());
  leo.connect(server());
  EXPECT_TRUE(leo.request("entryHandler.reconnect", Json::object({{"drawCount", 0}}))["go"]);
}

TEST_F(PartiesTest, APartyLeftOnOneDeviceLeavesARoomOfStrangersOnAnotherAlone) {
  // Leo waits alone in a party on one window, and plays with strangers on the other.
  for (const bool started : {false, true}) {
    Player& leo = addPlayer("Leo");
    Player& leoElsewhere = addDeviceOf(leo);
    create(leoElsewhere);
    leo.request("roomHandler.joinRoom");
    if (started) {
      // Together with Leo they make three in the room, and the game then starts.
      for (const char* name : {"Mia", "Eve"}) addPlayer(name).request("roomHandler.joinRoom");
      await(leo, "s");
    }
    const std::string room = server().areas().rooms.roomOf(leo.uid);
    // If Leo had no room here, the later check that his room is unchanged would prove nothing.
    ASSERT_NE(room, "") << started;
    leo.pushes.clear();

    leoElsewhere.request("roomHandler.leaveParty");
    // A wrongly sent "al" or a closed connection would show within this second.
    wait(1);
    EXPECT_EQ(server().areas().parties.partyOf(leo.uid), "") << started;
    EXPECT_EQ(server().areas().rooms.roomOf(leo.uid), room) << started;
    EXPECT_TRUE(leo.isConnected()) << started;
    EXPECT_FALSE(leo.has("al")) << started;
  }
}

TEST_F(PartiesTest, ALobbyJoinedOnOneDeviceIsLeftThereAlone) {
  Player& mia = addPlayer("Mia");
  Player& miaElsewhere = addDeviceOf(mia);
  mia.request("roomHandler.joinRoom");
  mia.request("roomHandler.leaveRoom");
  // Leaves time for a late "al". Neither the idle device nor the one that left the lobby may get
  // one.
  wait(2);
  EXPECT_FALSE(miaElsewhere.has("al"));
  EXPECT_FALSE(mia.has("al"));
}

}  // namespace
}  // namespace quibbel::server::test
