// What one hostile peer can make the server send, hold and accept.
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

using Limits = ServerTest;

constexpr const char* kPost = "friendsHandler.pushGlobalMessage";
constexpr const char* kLine = "friendsHandler.msgDifferentiator";

void makeFriends(Server& server, const Player& one, const Player& other) {
  server.editAccount(one.uid, [&](Account& account) { account.friends = {other.uid}; });
  server.editAccount(other.uid, [&](Account& account) { account.friends = {one.uid}; });
}

TEST(AddressKey, GroupsIpv6ByItsPrefixAndKeepsIpv4Whole) {
  struct Case {
    std::string address, key, host;
  };
  for (const auto& [address, key, host] :
       std::vector<Case>{{"192.0.2.7", "192.0.2.7", "192.0.2.7"},
                         {"::ffff:192.0.2.7", "192.0.2.7", "192.0.2.7"},
                         {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64",
                          "2001:db8:1:2:aaaa:bbbb:cccc:dddd"},
                         {"2001:0db8:1:2:0:0:0:1", "2001:db8:1:2::/64", "2001:db8:1:2::1"},
                         {"::1", "::/64", "::1"},
                         {"", "", ""}}) {
    EXPECT_EQ(addressKey(address), key) << address;
    EXPECT_EQ(addressKey(key), key) << key;
    EXPECT_EQ(hostAddress(address), host) << address;
    EXPECT_EQ(addressKey(host), key) << host;
  }
}

TEST_F(Limits, WhatOnePlayerSendsOthersHasABurstAndThenASteadyPace) {
  Player& mia = addPlayer("Mia");
  Player& leo = addPlayer("Leo");
  Player& eve = addPlayer("Eve");
  makeFriends(server(), mia, leo);
  const Json post = Json::object({{"msgId", 3}});
  mia.requestMany(kPost, post, 200);
  const std::size_t burst = leo.take("gcm").size();
  EXPECT_GE(burst, 20);
  EXPECT_LT(burst, 100);
  EXPECT_EQ(mia.lastReply()["error"], "too many messages");

  // Every route to others draws on the same allowance, which others do not share.
  const Json line = Json::object({{"msgType", "m"}, {"msg", "hi"}, {"friendUid", leo.uid}});
  EXPECT_EQ(mia.request(kLine, line)["error"], "too many messages");
  eve.request(kPost, post);
  EXPECT_EQ(leo.take("gcm").size(), 1);

  wait(10);
  mia.requestMany(kPost, post, 200);
  const std::size_t steady = leo.take("gcm").size();
  EXPECT_GE(steady, 5);
  EXPECT_LT(steady, burst);
  wait(600);
  EXPECT_TRUE(mia.request(kLine, line)["sent"]);
}

TEST(Outreach, AFullHouseholdOfPlayersAtTheirPaceIsNeverRefused) {
  constexpr int kHousehold = 50;
  Outreach outreach(kHousehold);
  std::vector<Client> household(kHousehold + 1);
  for (int at = 0; at < std::ssize(household); ++at) {
    household[at] = {.id = at + 1, .address = "192.0.2.1", .uid = "G" + std::to_string(at)};
  }
  const auto sendAt = [&](double seconds, int count) {
    for (int player = 0; player < kHousehold; ++player) {
      for (int sent = 0; sent < count; ++sent) outreach.take(household[player], seconds * 1000);
    }
  };
  // Each at once as much as the burst that one may send, then for ten minutes its pace.
  EXPECT_NO_THROW(sendAt(0, 40));
  for (int second = 1; second <= 600; ++second) ASSERT_NO_THROW(sendAt(second, 2)) << second;
  // One account more than the household has connections finds the address spent.
  EXPECT_THROW(outreach.take(household.back(), 600'000), Refusal);
}

TEST_F(Limits, ConnectionsAreCappedInAllAndByAddressIpv6ByItsPrefix) {
  options.connections = {.most = 4, .mostByAddress = 2};
  const auto connectFrom = [&](const std::string& address) { return &addStranger(address); };
  const std::vector<Player*> players = {
      connectFrom("192.0.2.1"),       connectFrom("192.0.2.1"),
      connectFrom("192.0.2.1"),       connectFrom("2001:db8:0:1::1"),
      connectFrom("2001:db8:0:1::2"), connectFrom("2001:db8:0:1::3"),
      connectFrom("2001:db8:0:2::1")};
  std::vector<bool> connected;
  connected.reserve(players.size());
  for (const Player* player : players) connected.push_back(player->isConnected());
  EXPECT_EQ(connected, (std::vector{true, true, false, true, true, false, false}));

  players[0]->disconnect();
  EXPECT_TRUE(connectFrom("192.0.2.1")->isConnected());
  EXPECT_FALSE(connectFrom("192.0.2.2")->isConnected());
}

TEST_F(Limits, AConnectionThatDoesNotEnterIsClosed) {
  options.connections.secondsToEnter = 10;
  Player& entered = addStranger();
  Player& outside = addStranger();
  outside.disconnect();
  outside.open(server());
  wait(9);
  EXPECT_TRUE(outside.isConnected());
  wait(2);
  EXPECT_FALSE(outside.isConnected());
  EXPECT_TRUE(entered.isConnected());
}

TEST_F(Limits, NoReplyEchoesMoreThanAnId) {
  Player& mia = addPlayer("Mia");
  const std::string huge(100'000, '7');
  for (const auto& [route, field] : std::vector<std::pair<std::string, std::string>>{
           {"dataBaseHandler.removeThisGameRecord", "game_id"},
           {"friendsHandler.removeFriendReq", "f_UID"},
           {"friendsHandler.removeBlockFriend", "f_UID"}}) {
    const Json reply = mia.keyed(route, Json::object({{field, huge}}));
    EXPECT_LT(reply.dump().size(), 100) << route;
    EXPECT_TRUE(reply["error"]) << route;
    EXPECT_TRUE(mia.keyed(route, Json::object({{field, "0123abc"}}))[field]) << route;
    EXPECT_EQ(mia.keyed(route, Json::object({{field, 4711}}))[field].asString(), "4711") << route;
  }
}

}  // namespace
}  // namespace quibbel::server::test
