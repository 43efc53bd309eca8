/*
 * Runs a Networker against a scripted server over an in-memory network, on a virtual clock that
 * moves when advance() is called, so a minute's wait costs nothing. start() opens the connection
 * and sends what the callbacks hear into heard, in order. The tests then push messages, break the
 * network or let go of the connection, and compare heard with the calls and connections the server
 * recorded and with what the host and device noted.
 */
#include "net/networker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/config.h"
#include "core/logger.h"
#include "core/settings.h"
#include "core/translations.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "net/routes.h"
#include "net/web_socket.h"
#include "tests/net/scripted_server.h"

namespace quibbel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct RecordingHost : NetworkerHost {
  std::string getUserID() override { return userID; }
  std::string getSecretKey() override { return secretKey; }
  ListenerSet gameCallbacks(const GameCallBackParams& /*params*/) override { return {}; }
  void reload(Callback /*callback*/) override {}
  void callJoinRoomFunction(const JoinRoomParams& /*params*/, Callback /*callback*/) override {}
  void callFindPlayer(const FindPlayerParams& /*params*/) override {}
  void removeBusyIndicators() override { busy = false; }
  void showUpdateNotice(UpdateNotice shown) override { notice = std::move(shown); }
  void closeUpdateNotice() override { notice.reset(); }

  std::string userID;
  std::string secretKey;
  bool busy = true;
  std::optional<UpdateNotice> notice;
};

Json json(std::string_view text) { return Json::parse(text).value(); }

class NetworkerTest : public testing::Test {
 public:
  // The body runs before the members are destroyed, so the engine shuts down while the networker,
  // host and device still exist.
  ~NetworkerTest() override { engine.shutDown(); }

 protected:
  NetworkerTest() {
    engine.install(network);
    engine.install(std::shared_ptr<Device>(device));
    engine.runtime().unhandledError.listen(
        [](UnhandledError& error) { ADD_FAILURE() << error.message; });
    config.globals.newLang = "en";
    config.libs.LOGGER->setOutput([](std::string_view /*line*/) {});
    config.class_.TRANSLATIONS.set(std::make_shared<translations>(config, "no assets"));
    networker.emplace(config, host);
  }

  void advance(double milliseconds) { test::advance(clock, engine.runtime(), milliseconds); }

  // The 50 ms leave time to connect and to have the entry call answered: after a plain start(),
  // heard holds "join {}" and request id 1 is used up.
  void start() {
    networker->defaultCallbacks(
        {.connectNow = true,
         .onJoin = [this](const Json& reply) { heard.push_back("join " + reply.dump()); },
         .onError = [this] { heard.emplace_back("error"); },
         .onStatus = [this](const std::string& text) { heard.push_back(text); }});
    advance(50);
  }

  // Order matters: engine takes the clock, network and device the engine's runtime, server the
  // network, and config the engine and settings. Destruction in reverse removes networker before
  // any of them.
  VirtualClock clock;
  Engine engine{{.clock = clock}};
  std::shared_ptr<MemoryNetwork> network = std::make_shared<MemoryNetwork>(engine.runtime());
  std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>(engine.runtime());
  test::ScriptedServer server{*network};
  Settings settings;
  Config config{engine, settings};
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  std::optional<Networker> networker;
  std::vector<std::string> heard;
};

// While the entry call has no answer, 30 seconds pass and the server sees no other call. The hint,
// draw and UID calls vanish silently, while joinRandomRoom reports through its last callback.
TEST_F(NetworkerTest, DropsCallsUntilTheEntryIsAnsweredEvenByARefusal) {
  server.entryReply.clear();
  start();
  networker->request(routes::hint, Json::object());
  networker->notify(routes::draw, Json::object());
  networker->updateUID("G1", {});
  networker->joinRandomRoom({}, {}, [this] { heard.emplace_back("no room"); });
  advance(30000);
  ASSERT_EQ(server.calls.size(), 1);
  EXPECT_EQ(server.calls[0].body, json(R"({"VCode":5000,"AppName":"qbl1","transfereChin":true})"));
  EXPECT_FALSE(networker->isConnected());

  // Id 1 makes this the answer to the entry call. Even with an error in it, the networker counts
  // as connected and onJoin gets the body unchanged.
  server.send(test::response(1, R"({"error":1})"));
  advance(10);
  EXPECT_TRUE(networker->isConnected());
  EXPECT_THAT(heard, ElementsAre("no room", R"(join {"error":1})"));
}

// The version goes in as vcode for a request, as VCode for the entry calls and as VCode inside
// options for the room calls, while a notification goes out as given. Ids run from 2, since the
// entry took 1, and the notification carries 0. An argument that is no record gives options with
// the version alone.
TEST_F(NetworkerTest, EachKindOfCallCarriesTheVersionInItsOwnWay) {
  host->userID = "G7";
  host->secretKey = "k7";
  start();
  EXPECT_EQ(server.calls.at(0).body["uid"], "G7");
  EXPECT_EQ(server.calls.at(0).body["sK"], "k7");
  networker->request(routes::hint, json(R"({"a":1})"));
  networker->notify(routes::draw, json(R"({"a":1})"));
  networker->updateUID("P2", {});
  networker->reconnect(json(R"({"drawCount":0})"), {});
  networker->joinRandomRoom("not a record", {});
  networker->findTurnBasedPlayer(json(R"({"friendUid":false})"), {});
  advance(10);

  std::vector<std::string> sent;
  for (const auto& call : std::span(server.calls).subspan(1)) {
    sent.push_back(fmt::format("{} {} {}", call.id, call.route, call.body.dump()));
  }
  EXPECT_THAT(
      sent,
      ElementsAre(
          R"(2 connector.gameHandler.hint {"a":1,"vcode":5000})",
          R"(0 connector.gameHandler.draw {"a":1})",
          R"(3 connector.entryHandler.updateUID {"newUID":"P2","VCode":5000,"AppName":"qbl1"})",
          R"(4 connector.entryHandler.reconnect {"drawCount":0,"VCode":5000})",
          R"(5 connector.roomHandler.joinRoom {"options":{"VCode":5000}})",
          R"(6 connector.roomHandler.findTurnBasedPlayer )"
          R"({"options":{"friendUid":false,"VCode":5000}})"));
}

TEST_F(NetworkerTest, PushesReachOnlyTheActiveSet) {
  start();
  std::vector<int> pushes;
  // The base tells the handlers apart: with n as 1, the handler of base 20 records 21.
  const auto record = [&](int base) {
    return [&pushes, base](const Json& body) { pushes.push_back(base + body["n"].asInt()); };
  };
  const auto pushEveryKind = [&] {
    for (const char* route : {"onChat", "onActorJoin", "onActorsJoin", "onActorLeave"}) {
      server.send(test::push(route, R"({"n":1})"));
    }
    advance(10);
    return std::exchange(pushes, {});
  };
  networker->setCallbacks({{ConnectionEvent::ON_MESSAGE, record(10)},
                           {ConnectionEvent::ON_ACTOR_JOIN, record(20)},
                           {ConnectionEvent::ON_ACTORS_JOIN, record(30)},
                           {ConnectionEvent::ON_ACTOR_LEAVE, record(40)}});
  networker->setEmptyCallbacks();
  EXPECT_THAT(pushEveryKind(), IsEmpty());
  networker->loadPrevCallback();
  EXPECT_THAT(pushEveryKind(), ElementsAre(11, 21, 31, 41));
}

// The handler lets go of the lost connection and builds a new one while the loss is still being
// reported. The new set has no onJoin, so heard shows one join for two connections. After 30
// seconds there is still no third, as a retry by the old connection would have made.
TEST_F(NetworkerTest, TheConnectionCanBeRebuiltFromInsideItsOwnLoss) {
  start();
  networker->setCallbacks({{ConnectionEvent::ON_DISCONNECT, [this](const Json& /*none*/) {
                              heard.emplace_back("lost");
                              networker->justDisconnect();
                              networker->defaultCallbacks({.connectNow = true});
                            }}});
  server.close();
  advance(30000);
  EXPECT_THAT(heard, ElementsAre("join {}", "lost"));
  EXPECT_TRUE(networker->isConnected());
  EXPECT_EQ(server.connections.size(), 2);
  EXPECT_EQ(server.calls.back().id, 2) << "request ids run on";
}

// The server listens again from 50 ms on, so an earlier retry would have succeeded. None has by
// 950 ms and one has by 1150 ms, which brackets the second.
TEST_F(NetworkerTest, AFailedAttemptIsRepeatedAfterASecond) {
  server.setListening(false);
  start();
  server.setListening(true);
  advance(900);
  EXPECT_THAT(heard, ElementsAre("error"));
  advance(200);
  EXPECT_THAT(heard, ElementsAre("error", "Connecting to server...", "join {}"));
}

// Each outage lasts a minute yet adds one error to heard, so the failed attempts within it are not
// reported one by one. Recovery may take about 3 s once the network returns, and 6 s once the
// server does.
TEST_F(NetworkerTest, TheConnectSetOutlastsALongOutageOfTheNetworkOrTheServer) {
  start();
  network->setOnline(false);
  advance(60000);
  network->setOnline(true);
  advance(3100);
  EXPECT_TRUE(networker->isConnected());

  server.setListening(false);
  network->cut();
  advance(60000);
  server.setListening(true);
  advance(6100);
  EXPECT_THAT(heard, ElementsAre("join {}", "error", "join {}", "error", "join {}"));
}

TEST_F(NetworkerTest, ALetGoConnectionWaitsForWhatHasArrivedNoLongerThanAQuit) {
  // Each push takes a millisecond of work, and far more wait than a quit gives time to.
  VirtualClock work;
  engine.runtime().timeWorkBy(work);
  start();
  int handled = 0;
  networker->setCallbacks({{ConnectionEvent::ON_MESSAGE, [&](const Json& /*body*/) {
                              ++handled;
                              work.advance(1);
                            }}});
  std::string burst;
  for (int number = 0; number < 20000; ++number) burst += test::push("onChat", R"({"n":1})");
  server.send(burst);
  advance(10);
  const int before = handled;
  networker->justDisconnect();
  // At a millisecond a push, the limit in milliseconds is also a number of pushes; one more is
  // allowed for a push that starts just before the limit.
  EXPECT_LE(handled - before, static_cast<int>(net::WebSocket::kLongestDrain) + 1);
}

TEST_F(NetworkerTest, TheConnectSetStopsProbingOnceItIsReplaced) {
  start();
  network->setOnline(false);
  advance(10000);
  networker->justDisconnect();
  network->setOnline(true);
  advance(60000);
  EXPECT_EQ(server.connections.size(), 1);
}

// With no onGet set, the probe gets no answer and reports offline. A 503 is a refusal, yet it
// shows that something was reached, so it reports online.
TEST_F(NetworkerTest, TheWebProbeTakesAnyAnswerForSuccess) {
  const auto probe = [&] {
    networker->networkConnection([&] { heard.emplace_back("online"); },
                                 [&] { heard.emplace_back("offline"); });
    advance(10);
  };
  probe();
  network->onGet = [](const std::string& /*url*/) { return HttpResponse{.status = 503}; };
  probe();
  EXPECT_THAT(heard, ElementsAre("offline", "online"));
}

// Showing the notice also drops the connection and clears busy, which starts as true. The ok
// callback closes the notice and opens the store page; the app exits when criticalUp is set.
TEST_F(NetworkerTest, TheUpdateNoticeOpensTheStoreAndExitsOnlyWhenCritical) {
  start();
  networker->showAppUpdateAvailable({});
  EXPECT_FALSE(networker->isConnected());
  EXPECT_FALSE(host->busy);
  EXPECT_EQ(host->notice.value().typeId, "opt");
  callIfSet(host->notice->okFun);
  EXPECT_FALSE(host->notice);
  EXPECT_FALSE(device->exited);

  networker->showAppUpdateAvailable({.criticalUp = true});
  EXPECT_THAT(host->notice.value().text, StartsWith("Please update the game to continue"));
  callIfSet(host->notice->okFun);
  EXPECT_TRUE(device->exited);
  EXPECT_THAT(device->openedUrls, ElementsAre(settings.storePage, settings.storePage));

  // Every build sends its players to the one page.
  for (const Platform platform : {Platform::ios, Platform::amazon}) {
    settings.platform = platform;
    networker->showAppUpdateAvailable({});
    callIfSet(host->notice->okFun);
    EXPECT_EQ(device->openedUrls.back(), settings.storePage);
  }
}

}  // namespace
}  // namespace quibbel
