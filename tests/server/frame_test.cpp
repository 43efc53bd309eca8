/*
 * Tests the server from its bytes upwards: the codec alone, then connections that break the
 * protocol, the share of work each connection gets, and the rules around accounts, refused
 * requests and served files. Most tests speak through the fixture's players. Those about pace add
 * a counting route of their own and send many calls in one frame, then run turns with or without
 * moving the clock, which tells the limit per turn from the limit over time.
 */
#include <fstream>
#include <map>

#include "server/wire/codec.h"
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

using namespace std::string_literals;
using Frame = ServerTest;

constexpr const char* kFetch = "dataBaseHandler.fetchDetailsNeedAtStart";
constexpr const char* kSwitch = "entryHandler.updateUID";

TEST(ServerCodec, ReadsTheClientsFormAndWritesItsOwn) {
  // Two packages in one frame. The client's length has seven bits to a byte, so 02 2C is 2 * 128 +
  // 44 = 300; the second package is an empty heartbeat.
  const std::string frame = "\x04\x00\x02\x2C"s + std::string(300, 'x') + "\x03\x00\x00\x00"s;
  const auto packages = wire::readPackages(frame).value();
  ASSERT_EQ(packages.size(), 2);
  EXPECT_EQ(packages[0].body.size(), 300);
  EXPECT_EQ(packages[1].type, wire::PackageType::heartbeat);

  // The id 82 2C is read seven bits at a time, the top bit meaning that more follows: 2 * 128 + 44
  // = 300. The route 00 17 is 23, and the body is an "é" that was encoded twice.
  const wire::Call request = wire::readCall("\x01\x82\x2C\x00\x17\xC3\x83\xC2\xA9"s).value();
  EXPECT_EQ(request.id, 300);
  EXPECT_EQ(request.routeNumber, 23);
  EXPECT_EQ(request.body, "é");
  const wire::Call notify = wire::readCall("\x02\x02go{}").value();
  EXPECT_FALSE(notify.id);
  EXPECT_EQ(notify.route, "go");

  // The server's own text is encoded once, so "é" takes two bytes here, and the length of 5 is one
  // byte of kind, two of id and two of body.
  EXPECT_EQ(wire::writeResponse(300, "é"), "\x04\x00\x00\x05\x04\x82\x2C\xC3\xA9"s);
  // Unlike the client's, this length has eight bits to a byte: 297 and the three bytes before the
  // body make 300, or 01 2C.
  EXPECT_EQ(wire::writePush(0x0102, std::string(297, 'x')).substr(0, 7),
            "\x04\x00\x01\x2C\x07\x01\x02"s);
}

TEST_F(Frame, ClosesConnectionsThatBreakTheProtocolOrFallSilent) {
  // In order: a header cut short, a length beyond the data, a length byte over 7F, an unknown
  // type, a second handshake, an empty call, an id that breaks off, a route name shorter than
  // announced, and a body that is not UTF-8.
  for (const std::string& frame :
       {"\x04\x00"s, "\x04\x00\x00\x09{}"s, "\x04\x00\x00\x80"s, clientPackage(9),
        clientPackage(1, "{}"), clientPackage(4), clientPackage(4, "\x00\x85"s),
        clientPackage(4, "\x02\x09go"), clientPackage(4, "\x02\x02go\xE9")}) {
    Player& player = addStranger();
    player.sendFrame(frame);
    EXPECT_FALSE(player.isConnected()) << testing::PrintToString(frame);
  }

  Player& player = addPlayer();
  // A sound package with a body or route of no use costs an error, not the connection.
  EXPECT_TRUE(player.request(kFetch, "text").has("error"));
  EXPECT_TRUE(player.request("no.such.route").has("error"));
  wait(120);
  EXPECT_TRUE(player.isConnected());
  // Moves the clock without wait(), so no heartbeat is answered, and a single tick finds the
  // silence.
  clock.advance(60'000);
  server().tick();
  EXPECT_FALSE(player.isConnected());
}

class Turns : public ServerTest {
 protected:
  // Runs after the three players have connected, so the route is missing from their dictionaries
  // and their requests for it go by name.
  Turns() {
    server().context().routes.add("connector.test", Access::player, [this](const Request& request) {
      ++served[request.uid];
      return Json::object();
    });
  }

  /// One frame of the server's, in which no time passes.
  void turn() { server().tick(); }
  std::string frameOf(int count) {
    std::string frame;
    for (int made = 0; made < count; ++made) frame += call;
    return frame;
  }

  std::map<std::string, int> served;
  Player& ann = addPlayer("Ann");
  Player& eve = addPlayer("Eve");
  Player& mal = addPlayer("Mal");
  /// A call of "connector.test" by name, with id 5.
  const std::string call = clientPackage(4, "\x00\x05\x0E"s + "connector.test{}");
};

TEST_F(Turns, AFrameOfManyIsServedAFewDozenATurnBesideTheOthers) {
  eve.sendFrame(frameOf(500));
  mal.sendFrame(frameOf(500));
  // Served at once on arrival, before any turn; the other 468 wait.
  EXPECT_EQ(served[eve.uid], 32);
  EXPECT_TRUE(eve.isHeld());
  EXPECT_TRUE(ann.request("test").isObject());
  EXPECT_EQ(served[ann.uid], 1);

  // What comes later waits behind what waits already, and the turns take a share of each frame.
  eve.sendFrame(frameOf(100) + clientPackage(1, "{}"));
  // The second frame got nothing on arrival: 32 and one turn's 32 make 64.
  turn();
  EXPECT_EQ(served[eve.uid], 64);
  EXPECT_EQ(served[mal.uid], 64);
  // 600 calls at 32 a turn need 19 turns, so 100 are ample.
  for (int frames = 0; frames < 100; ++frames) turn();
  EXPECT_EQ(served[eve.uid], 600);
  EXPECT_FALSE(eve.isConnected()) << "hung up at the package out of order";
  EXPECT_EQ(served[mal.uid], 500);
  EXPECT_FALSE(mal.isHeld());
}

TEST_F(Turns, AConnectionPastAPaceFarAboveAClientsIsHungUpOn) {
  // A steady 150 a second, in a frame each tenth of a second, is served whole.
  for (int frames = 0; frames < 100; ++frames) {
    mal.sendFrame(frameOf(15));
    wait(0.1);
  }
  EXPECT_EQ(served[mal.uid], 1500);
  EXPECT_TRUE(mal.isConnected());

  // A drawer's strokes, from a mouse that reports a thousand moves a second, in a frame of the
  // client's each thirtieth of a second, go on for as long as the drawing lasts.
  for (int frames = 0; frames < 30 * 10; ++frames) {
    // 33 moves thirty times a second make 990 a second, kept up for ten seconds.
    for (int made = 0; made < 33; ++made) ann.notify("gameHandler.draw", Json::object());
    clock.advance(1000.0 / 30);
    turn();
  }
  EXPECT_TRUE(ann.isConnected());

  eve.sendFrame(frameOf(1500));
  // The clock stands still, so nothing is regained, and 100 turns of 32 could serve all 1500. What
  // stops Eve is the pace, not the turns.
  for (int frames = 0; frames < 100; ++frames) turn();
  // The burst, less what entering took if it has not come back yet, and not one more.
  EXPECT_GE(served[eve.uid], 990);
  EXPECT_LE(served[eve.uid], 1000);
  EXPECT_FALSE(eve.isConnected());
  // The pace is the connection's own.
  EXPECT_TRUE(addDeviceOf(eve).request("test").isObject());
}

TEST_F(Frame, AGuestIsMadeAndSurvivesARestart) {
  Player& player = addStranger();
  const Json made = player.request("dataBaseHandler.createNewGuestUser");
  player.uid = made["uid"].asString();
  player.key = made["sK"].asString();
  EXPECT_FALSE(player.request(kSwitch, Json::object({{"newUID", player.uid}})).has("error"));
  // Text beyond ASCII, to pass through the client's double encoding and the store and come back
  // whole.
  player.request("dataBaseHandler.updateGuestToken", Json::object({{"token", "画画"}}));

  restart();
  player.connect(server());
  const Json profile = player.keyed(kFetch)["profile"];
  EXPECT_EQ(profile["drawingTools"], R"(["D1","D2","D3","DB","DF","DG",1,2,3,4,5,6])");
  EXPECT_GE(profile["life"].unwrapped()["count"].asInt(), 1);
  EXPECT_EQ(accountOf(player).pushToken, "画画");
  EXPECT_NE(accountOf(addPlayer()).group, accountOf(player).group);
}

TEST_F(Frame, TrustsNothingThatAClientClaims) {
  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
  EXPECT_TRUE(bob.request(kSwitch, Json::object({{"newUID", ann.uid}})).has("error"));
  EXPECT_TRUE(bob.request("entryHandler.entry", Json::object({{"uid", ann.uid}})).has("error"));
  // The key is Bob's and the id in the body is Ann's: the profile is that of the connection's
  // player.
  EXPECT_EQ(bob.keyed(kFetch, Json::object({{"uid", ann.uid}}))["profile"]["nametoview"], "Bob");
  // Even Ann's true key opens nothing on a connection that entered under another id.
  for (const Json& body : {Json::object(), Json::object({{"uid", ann.uid}, {"sK", ann.key}})}) {
    EXPECT_TRUE(bob.request(kFetch, body)["sKMissMatch"].isTrue());
    EXPECT_TRUE(addStranger().request(kFetch, body)["sKMissMatch"].isTrue());
  }

  const Json ask = Json::object({{"friends", Json::array({ann.uid}).dump()}});
  EXPECT_TRUE(bob.request("dataBaseHandler.fetchFriendsNeedAtStart", ask)["friends"].empty());
  server().editAccount(bob.uid, [&](Account& account) { account.friends = {ann.uid}; });
  const Json entry = bob.request("dataBaseHandler.fetchFriendsNeedAtStart", ask)["friends"].at(0);
  EXPECT_EQ(entry["nametoview"], "Ann");
  EXPECT_EQ(entry.dump().find(ann.key), std::string::npos);
}

TEST_F(Frame, UpgradesOnlyWhatWasOffered) {
  // A copy from before the upgrade, so it still holds the first key.
  const Account earlier = server().addAccount("Mia");
  Player& player = addStranger();
  const Json body = Json::object({{"userName", "Mia"}});
  EXPECT_TRUE(player.request("dataBaseHandler.updateQbl1User", body)["userNotFound"].isTrue());
  server().areas().entry.offerUpgrade("Mia", earlier.uid);
  const std::string key = player.request("dataBaseHandler.updateQbl1User", body)["sK"].asString();
  EXPECT_NE(key, earlier.key);
  EXPECT_TRUE(server().account(earlier.uid).isOpenedBy(key));
  EXPECT_TRUE(server().account(earlier.uid).isOpenedBy(earlier.key));
  EXPECT_FALSE(player.request(kSwitch, Json::object({{"newUID", earlier.uid}})).has("error"));
}

TEST_F(Frame, ARefusedRequestStoresAndPushesNothing) {
  Context& context = server().context();
  context.routes.add("connector.test", Access::player, [&](const Request& request) -> Json {
    context.accounts.edit(request.uid).coins = 1;
    // Flushed on purpose before the refusal, so that even changes already handed to the database
    // must be undone.
    context.accounts.flush();
    context.clients.push(request.uid, Json::object({{"paid", true}}));
    throw Refusal::cannotAfford();
  });
  Player& player = addPlayer();
  EXPECT_EQ(player.request("test"), "NC");
  wait(1);
  EXPECT_EQ(accountOf(player).coins, Account().coins);
  EXPECT_TRUE(player.pushes.empty());
}

TEST_F(Frame, ServesEditableRemoteFilesAndNothingElse) {
  const std::string folder = "/keyfiles/chinese/prod/";
  const HttpReply prices = server().get(folder + "pricelist/Velk-android_pricelist.txt");
  EXPECT_TRUE(Json::parse(prices.body).value()["dailySpinRewardAdSwitch"].isTrue());

  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // restart.
  std::ofstream(options.dataDir / "remote/maintenance.json") << "edited";
  restart();
  EXPECT_EQ(server().get(folder + "maintenance/Velk-maintenance.json?t=1").body, "edited");
  EXPECT_EQ(server().get("/probe").status, 200);
  EXPECT_EQ(server().get(folder + "../quibbel.sqlite").status, 404);
}

TEST(Levels, BeginJustAboveTheirExperience) {
  // The first pair is spelled out because the type of the whole list is deduced from it.
  for (const auto& [experience, level] :
       {std::pair(0, 1), {300, 1}, {301, 2}, {4601, 10}, {25050, 29}, {65100, 49}, {65101, 50}}) {
    EXPECT_EQ(levelOf(experience), level) << experience;
  }
}

}  // namespace
}  // namespace quibbel::server::test
