// What one hostile peer can make the server send, hold and accept.
#include <fmt/format.h>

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

TEST(Backlogs, APeerPastItsOwnLimitIsClosedAndPastTheSharedOneTheLargest) {
  using Closed = std::vector<Backlogs::Peer>;
  Backlogs backlogs(100, 250);
  EXPECT_EQ(backlogs.add(1, 90), Closed{});
  EXPECT_EQ(backlogs.add(2, 80), Closed{});
  EXPECT_EQ(backlogs.add(1, 20), Closed{1});
  EXPECT_EQ(backlogs.inAll(), 80);

  EXPECT_EQ(backlogs.add(1, 60), Closed{});
  EXPECT_EQ(backlogs.add(3, 100), Closed{});
  EXPECT_EQ(backlogs.add(1, 30), Closed{3}) << "the largest, not the one that went past";
  EXPECT_EQ(backlogs.inAll(), 170);

  // What has been sent no longer counts, and a peer that has gone counts for nothing.
  backlogs.remove(1, 90);
  backlogs.forget(2);
  backlogs.remove(2, 50);
  EXPECT_EQ(backlogs.inAll(), 0);
  EXPECT_EQ(backlogs.add(4, 100), Closed{});
  EXPECT_EQ(backlogs.add(5, 100), Closed{});
  EXPECT_EQ(backlogs.add(6, 70), Closed{4});
  EXPECT_EQ(backlogs.inAll(), 170);
}

/// An answer over HTTP is written whole, however large, and shares the budget of all.
TEST(Backlogs, AnAnswerCountsInAllAndGivesWayAsTheLargest) {
  using Closed = std::vector<Backlogs::Peer>;
  Backlogs backlogs(100, 250);
  EXPECT_EQ(backlogs.addWhole(1, 170), Closed{});
  EXPECT_EQ(backlogs.add(2, 60), Closed{});
  EXPECT_EQ(backlogs.addWhole(3, 90), Closed{1});
  EXPECT_EQ(backlogs.inAll(), 150);
  backlogs.remove(3, 90);
  EXPECT_EQ(backlogs.inAll(), 60);
}

TEST_F(Limits, WhatOnePlayerSendsOthersHasABurstAndThenASteadyPace) {
  Player& mia = addPlayer("Mia");
  Player& leo = addPlayer("Leo");
  Player& eve = addPlayer("Eve");
  makeFriends(server(), mia, leo);
  const Json line = Json::object({{"msgType", "m"}, {"msg", "hi"}, {"friendUid", leo.uid}});
  mia.requestMany(kLine, line, 200);
  const std::size_t burst = leo.take("m").size();
  EXPECT_GE(burst, 20);
  EXPECT_LT(burst, 100);
  EXPECT_EQ(mia.lastReply()["error"], "too many messages");

  // Every route to others draws on the same allowance, which others do not share.
  const Json post = Json::object({{"msgId", 3}});
  EXPECT_EQ(mia.request(kPost, post)["error"], "too many messages");
  eve.request(kPost, post);
  EXPECT_EQ(leo.take("gcm").size(), 1);

  wait(10);
  mia.requestMany(kLine, line, 200);
  const std::size_t steady = leo.take("m").size();
  EXPECT_GE(steady, 5);
  EXPECT_LT(steady, burst);
  wait(600);
  EXPECT_TRUE(mia.request(kLine, line)["sent"]);
}

/// Each public post costs the server a message to everybody online, so all posts together have a
/// pace, in front of each poster's own.
TEST_F(Limits, PublicPostsHaveOnePaceForTheWholeServer) {
  std::vector<Player*> posters;
  for (const char* name : {"Ann", "Bob", "Cat", "Dan", "Eve", "Fay"}) {
    posters.push_back(&addPlayer(name));
  }
  Player& guest = addPlayer();
  const Json post = Json::object({{"msgId", 3}});
  for (Player* poster : posters) poster->requestMany(kPost, post, 40);
  const std::size_t burst = guest.take("gcm").size();
  EXPECT_GE(burst, 10);
  EXPECT_LT(burst, 40);
  Player& fay = *posters.back();
  EXPECT_EQ(fay.lastReply()["error"], "too many messages");

  wait(2);
  for (Player* poster : posters) poster->requestMany(kPost, post, 10);
  const std::size_t steady = guest.take("gcm").size();
  EXPECT_GE(steady, 5);
  EXPECT_LE(steady, 15);

  // What the whole server refused was not counted against the poster: once the others have not
  // posted for a minute, her own burst is whole.
  for (const double seconds : {60, 4}) {
    wait(seconds);
    fay.requestMany(kPost, post, 20);
  }
  EXPECT_EQ(guest.take("gcm").size(), 40);
}

/// Posters at a few addresses who try more than the server's pace take no more than their part of
/// it, and one who posts now and then is heard every time.
TEST_F(Limits, PublicPostsShareTheWholeServersPaceBetweenTheAddressesThatPost) {
  struct Case {
    int addresses;
    int accountsEach;
    int everySeconds;
  };
  for (const auto& [addresses, accountsEach, everySeconds] :
       std::vector<Case>{{1, 3, 2}, {1, 3, 1}, {10, 2, 5}}) {
    restart();
    const std::string crowdName = fmt::format("C{}x{}x{}", addresses, accountsEach, everySeconds);
    const auto movedTo = [&](Player& player, const std::string& address) -> Player& {
      player.disconnect();
      player.address = address;
      player.connect(server());
      return player;
    };
    std::vector<Player*> crowd;
    for (int address = 0; address < addresses; ++address) {
      for (int account = 0; account < accountsEach; ++account) {
        crowd.push_back(&movedTo(addPlayer(fmt::format("{}x{}x{}", crowdName, address, account)),
                                 fmt::format("192.0.2.{}", address + 1)));
      }
    }
    Player& poster = movedTo(addPlayer(crowdName + "Mia"), "198.51.100.7");
    Player& guest = addPlayer();
    const Json post = Json::object({{"msgId", 3}});
    int heard = 0;
    int tries = 0;
    constexpr int kSeconds = 60;
    for (int second = 0; second < kSeconds; ++second) {
      for (Player* player : crowd) player->requestMany(kPost, post, 5);
      if (second % everySeconds == 0) {
        ++tries;
        heard += poster.request(kPost, post).has("error") ? 0 : 1;
      }
      wait(1);
    }
    EXPECT_EQ(heard, tries) << crowdName;
    EXPECT_LE(guest.take("gcm").size(), 20U + 5U * kSeconds) << crowdName;
  }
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
  const auto connectFrom = [&](const std::string& address) { return &addGuestAt(address); };
  const std::vector<Player*> players = {
      connectFrom("192.0.2.1"),       connectFrom("192.0.2.1"),
      connectFrom("192.0.2.1"),       connectFrom("2001:db8:0:1::1"),
      connectFrom("2001:db8:0:1::2"), connectFrom("2001:db8:0:1::3"),
      connectFrom("2001:db8:0:2::1")};
  std::vector<bool> connected;
  connected.reserve(players.size());
  for (const Player* player : players) connected.push_back(player->isConnected());
  // The last address was below its share, and took the newest place of one that held the most.
  EXPECT_EQ(connected, (std::vector{true, false, false, true, true, false, true}));
  EXPECT_FALSE(connectFrom("2001:db8:0:2::2")->isConnected());

  players[0]->disconnect();
  EXPECT_TRUE(connectFrom("192.0.2.1")->isConnected());
  EXPECT_FALSE(connectFrom("2001:db8:0:2::3")->isConnected());
}

TEST_F(Limits, ANewcomerTakesThePlaceOfTheOldestConnectionThatActsAsNoOne) {
  options.connections = {.most = 4, .mostByAddress = 2};
  Player& guest = addGuestAt("192.0.2.1");
  Player& oldest = addStranger("192.0.2.2");
  Player& second = addStranger("192.0.2.1");
  Player& third = addStranger("192.0.2.3");
  // Its address has taken its share: only a stranger of its own gives way, though one is older.
  Player& fromFullAddress = addStranger("192.0.2.1");
  EXPECT_FALSE(second.isConnected());
  EXPECT_TRUE(oldest.isConnected());
  // Every place is taken: the oldest stranger anywhere gives way.
  Player& fromElsewhere = addStranger("192.0.2.4");
  EXPECT_FALSE(oldest.isConnected());
  EXPECT_TRUE(third.isConnected());
  // Once all act as someone, a newcomer from an address below its share takes the newest place of
  // the address that holds the most; where every address holds as many, the newcomer is refused.
  for (Player* player : {&third, &fromFullAddress, &fromElsewhere}) {
    player->request("dataBaseHandler.createNewGuestUser");
  }
  EXPECT_TRUE(addGuestAt("192.0.2.5").isConnected());
  EXPECT_FALSE(fromFullAddress.isConnected());
  EXPECT_FALSE(addStranger("192.0.2.6").isConnected());
  for (const Player* player : {&guest, &third, &fromElsewhere}) {
    EXPECT_TRUE(player->isConnected());
  }
}

/// Every connection of an account hears what is sent to it, so an account has only a few.
TEST_F(Limits, AnAccountKeepsOnlyItsNewestFewConnections) {
  Player& mia = addPlayer("Mia");
  Player& leo = addPlayer("Leo");
  makeFriends(server(), mia, leo);
  const std::vector<Player*> devices = {&addDeviceOf(mia), &addDeviceOf(mia), &addDeviceOf(mia),
                                        &addDeviceOf(mia), &addDeviceOf(mia)};
  wait(0.1);
  EXPECT_FALSE(mia.isConnected());
  const Json line = Json::object({{"msgType", "m"}, {"msg", "hi"}, {"friendUid", mia.uid}});
  EXPECT_TRUE(leo.request(kLine, line)["sent"]);
  for (Player* device : devices) {
    EXPECT_TRUE(device->isConnected());
    EXPECT_EQ(device->take("m").size(), 1U);
  }
  // The oldest one comes back, and the one that is then the oldest makes room for it.
  mia.connect(server());
  wait(0.1);
  EXPECT_TRUE(mia.isConnected());
  EXPECT_FALSE(devices.front()->isConnected());
}

/// Its client comes back at once, so the idle ones take turns, and one that shows a room stays.
TEST_F(Limits, AnAccountsConnectionThatShowsARoomIsTheLastToGiveWay) {
  Player& mia = addPlayer("Mia");
  ASSERT_FALSE(mia.request("roomHandler.joinRoom").has("error"));
  std::vector<Player*> devices;
  for (int device = 0; device < 6; ++device) {
    devices.push_back(&addDeviceOf(mia));
    wait(0.1);
    EXPECT_TRUE(mia.isConnected()) << device;
  }
  EXPECT_FALSE(devices[0]->isConnected());
  EXPECT_FALSE(devices[1]->isConnected());
  EXPECT_TRUE(devices[2]->isConnected());
}

TEST_F(Limits, OnlyAConnectionThatActsAsAnAccountOrHasMadeAGuestKeepsItsPlace) {
  options.connections.secondsToEnter = 10;
  Player& player = addPlayer();
  Player& guest = addGuestAt("192.0.2.1");
  Player& madeUpId = addStranger();
  Player& wrongKey = addStranger();
  wrongKey.request("entryHandler.entry", Json::object({{"uid", player.uid}, {"sK", "guessed"}}));
  Player& silent = addStranger();
  silent.disconnect();
  silent.open(server());
  wait(9);
  for (const Player* outside : {&madeUpId, &wrongKey, &silent}) {
    EXPECT_TRUE(outside->isConnected());
  }
  wait(2);
  for (const Player* outside : {&madeUpId, &wrongKey, &silent}) {
    EXPECT_FALSE(outside->isConnected());
  }
  EXPECT_TRUE(player.isConnected());
  EXPECT_TRUE(guest.isConnected());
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
