/*
 * Checks how the server relays voice signals, with three players: Ann hosts a party, Bob joins it
 * in SetUp, and Eve stays outside. The tests connect players to a voice room, send signals through
 * roomHandler.addMessage, and read what arrives as "webrtc" pushes. Reading takes the pushes away,
 * so a later count starts from nothing.
 */
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

class VoiceRelay : public ServerTest {
 protected:
  void SetUp() override {
    room = partyOf(ann);
    bob.request("roomHandler.joinParty", Json::object({{"rid", room}}));
    ASSERT_EQ(server().areas().parties.partyOf(bob.uid), room);
  }

  std::string partyOf(Player& host) {
    host.request("roomHandler.createParty");
    return server().areas().parties.partyOf(host.uid);
  }

  static Json enter(Player& player, const std::string& id) {
    return player.request("roomHandler.connect", Json::object({{"room", id}}));
  }

  /// An offer that claims to be a response, and to come from somebody else.
  static void signal(Player& from, const Player& to) {
    // Items 1 and 2 name the sender and item 3 the receiver. The relay test expects "r" to arrive
    // as "a", and both "U1" as the real sender's id.
    const Json forged = Json::array({"r", "U1", "U1", to.uid, 1, "n", "o", true, "sdp"});
    from.request("roomHandler.addMessage", Json::object({{"d", forged}}));
  }

  static Json onlyDataOf(Player& player) {
    const std::vector<Json> pushes = player.take("webrtc");
    EXPECT_EQ(pushes.size(), 1U);
    return pushes.at(0)["data"];
  }

  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
  Player& eve = addPlayer("Eve");
  std::string room;
};

TEST_F(VoiceRelay, PairsTheMembersAndRelaysOnlyBetweenThemUnderTheirOwnIds) {
  enter(ann, room);
  // Bob is in the party but has not connected to voice yet, so this must not reach Ann.
  signal(bob, ann);
  EXPECT_TRUE(enter(eve, room).has("error"));
  // Now Eve is connected too, but in her own party's room, so only the difference of rooms keeps
  // her and Ann apart.
  enter(eve, partyOf(eve));
  signal(eve, ann);
  signal(ann, eve);
  EXPECT_FALSE(ann.has("webrtc") || eve.has("webrtc"));

  enter(bob, room);
  const Json calling = onlyDataOf(ann);
  const Json called = onlyDataOf(bob);
  // Item 8 is true for Ann, who was there first, and false for Bob; item 10 holds the id of the
  // other one.
  EXPECT_TRUE(calling.at(8).isTrue());
  EXPECT_FALSE(called.at(8));
  EXPECT_EQ(calling.at(10), Json(bob.uid));
  EXPECT_EQ(called.at(10), Json(ann.uid));

  signal(bob, ann);
  EXPECT_EQ(onlyDataOf(ann),
            Json::array({"a", bob.uid, bob.uid, ann.uid, 1, "n", "o", true, "sdp"}));
}

TEST_F(VoiceRelay, WhoeverLeavesThePartyIsHungUpOn) {
  enter(ann, room);
  enter(bob, room);
  // Drops the push from the pairing, so that the "bye" is the only one left to find.
  ann.pushes.clear();
  bob.request("roomHandler.leaveParty");
  EXPECT_EQ(onlyDataOf(ann).at(7), Json("bye"));
  signal(bob, ann);
  EXPECT_FALSE(ann.has("webrtc"));
}

TEST_F(VoiceRelay, SignalsHaveABurstThatAJoinNeedsAndThenASteadyPace) {
  enter(ann, room);
  enter(bob, room);
  ann.pushes.clear();
  // A signal of over 7000 bytes, sent 600 times at once, which must use up the allowance before
  // the last one.
  const Json big =
      Json::array({"o", bob.uid, bob.uid, ann.uid, 1, "n", "o", std::string(7000, 'x')});
  bob.requestMany("roomHandler.addMessage", Json::object({{"d", big}}), 600);
  const std::size_t burst = ann.take("webrtc").size();
  EXPECT_GE(burst, 100);
  EXPECT_LT(burst, 500);
  EXPECT_TRUE(bob.lastReply().has("error"));

  // The pause refills only part of the allowance: the second run gets fewer through than the
  // first, but at least 50.
  wait(10);
  bob.requestMany("roomHandler.addMessage", Json::object({{"d", big}}), 600);
  const std::size_t steady = ann.take("webrtc").size();
  EXPECT_GE(steady, 50);
  EXPECT_LT(steady, burst);
}

}  // namespace
}  // namespace quibbel::server::test
