/*
 * Checks the wire client against a scripted server on a virtual clock, down to single bytes and
 * waits. start() builds a client, by default without the gate, and connects it; its listeners note
 * event names in events and the latest data in lastData, while the server keeps the frames, calls
 * and connections it saw. The tests cover the handshake, encoding, heartbeats, bursts that outlast
 * a frame's time, reconnection and the gate. The last two run the reconnection throttle and the
 * scheduler without a client.
 */
#include "net/protocol_client.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <malloc.h>

#include <numeric>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIBBEL_ADDRESS_SANITIZER
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define QUIBBEL_ADDRESS_SANITIZER
#endif
#ifdef QUIBBEL_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

#include "net/reconnection_handler.h"
#include "net/scheduler.h"
#include "tests/net/scripted_server.h"

namespace quibbel::net {
namespace {

using test::hex;
using test::package;
using test::push;
using test::response;
using testing::ElementsAre;
using testing::IsEmpty;

// A package is a type byte, a three-byte length and the body; this one is type 3 with an empty
// body.
const std::string kHeartbeat = hex("03000000");

// The address sanitizer replaces malloc with an allocator that glibc's mallinfo2 knows nothing of,
// so the figure is asked of whichever allocator is at work.
std::size_t heapInUse() {
#ifdef QUIBBEL_ADDRESS_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

class ProtocolClientTest : public testing::Test {
 protected:
  ProtocolClientTest() {
    runtime.unhandledError.listen([](UnhandledError& error) { ADD_FAILURE() << error.message; });
  }

  void start(ConnectOptions options = {.address = {"game", 700}, .useGate = false}) {
    ProtocolClient::Listeners listeners;
    for (const char* name : {ON::CONNECT, ON::DISCONNECT, ON::ERROR, ON::CHAT, "9"}) {
      listeners[name] = [this](const Event& event) {
        events.push_back(event.name);
        lastData = event.data;
      };
    }
    // emplace destroys the client of an earlier start(), so a test may start once per case; events
    // and the server's records carry over.
    client.emplace(protocol, std::move(options), std::move(listeners));
    client->connect();
    advance(50);
  }

  /// Starts, with each chat push noted in `seen` by its number and taking a millisecond of work.
  void startWithChatsOfAMillisecondEach() {
    // Handlers spend time on this second clock, so a frame's allowance can run out without moving
    // the clock that timers follow.
    runtime.timeWorkBy(work);
    start();
    protocol.emitter.register_(ON::CHAT, [this](const Event& event) {
      seen.push_back(event.data["n"].asInt());
      work.advance(1);
    });
  }

  static std::vector<int> numbersBelow(int end) {
    std::vector<int> numbers(end);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
  }

  void advance(double milliseconds) { test::advance(clock, runtime, milliseconds); }

  /// How long it takes until `happened`, to the nearest 100 ms; -1 for never.
  int timeUntil(const std::function<bool()>& happened) {
    // The condition is tried before any time passes, then every 10 ms for a minute. Rounding hides
    // the steps: 1040 gives 1000 and 1050 gives 1100.
    for (int passed = 0; passed < 60000; passed += 10) {
      if (happened()) return (passed + 50) / 100 * 100;
      advance(10);
    }
    return -1;
  }

  int timeToReconnect() {
    const auto before = server.connections.size();
    server.close();
    return timeUntil([&] { return server.connections.size() > before; });
  }

  VirtualClock clock;
  Runtime runtime{clock};
  MemoryNetwork network{runtime};
  test::ScriptedServer server{network};
  ProtocolConfig protocol{.runtime = runtime, .network = network, .protoVersion = "v1"};
  std::optional<ProtocolClient> client;
  std::vector<std::string> events;
  Json lastData;
  VirtualClock work;
  std::vector<int> seen;
};

TEST_F(ProtocolClientTest, ShakesHandsAndAnnouncesWhatItStoredTheNextTime) {
  server.handshakeReply = R"({"code":200,"sys":{"useDict":true,"dict":{},"dictVersion":"abc",
                              "useProto":true,"protos":{"version":"v2"}}})";
  start();
  EXPECT_EQ(server.connections[0]->url, "ws://game");
  EXPECT_EQ(server.connections[0]->port, 700);
  EXPECT_THAT(server.frames,
              ElementsAre(hex("01000058") + R"({"sys":{"type":"js-websocket","version":"0.0.1",)"
                                            R"("protoVersion":"v1","rsa":{}},"user":{}})",
                          hex("02000000")));

  timeToReconnect();
  advance(50);
  // Frames 0 and 1 are the first handshake and its acknowledgement, so 2 is the second
  // connection's handshake; substr(4) skips the package header.
  const Json sys = Json::parse(server.frames.at(2).substr(4)).value()["sys"];
  EXPECT_EQ(sys["dictVersion"], "abc");
  EXPECT_EQ(sys["protoVersion"], "v2");
  EXPECT_THAT(events, ElementsAre("onc", "odis", "onc"));
}

TEST_F(ProtocolClientTest, ARefusedHandshakeDisconnectsWithoutAcknowledging) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"code":501})", "client version not fullfill"},
      {R"({"code":500})", "_handshake fail"},
      {"not JSON", "_handshake fail"},
  };
  for (const auto& [reply, reason] : cases) {
    server.handshakeReply = reply;
    server.frames.clear();
    start();
    EXPECT_EQ(events.back(), "odis");
    EXPECT_EQ(lastData["msg"], Json::array({reason}));
    // The one frame is the client's own handshake; an acknowledgement would be a second.
    EXPECT_EQ(server.frames.size(), 1);
    EXPECT_FALSE(server.connections.back()->isOpen());
  }
}

TEST_F(ProtocolClientTest, UsesTheDictionaryBothWays) {
  server.handshakeReply =
      R"({"code":200,"sys":{"useDict":true,"dict":{"low":23,"high":200,"onChat":7}}})";
  start();
  client->request("low", Json::object());
  client->notify("high", Json::object());
  server.send(package(4, hex("07 0007") + R"({"t":3})"));
  advance(10);
  // Type 04 and length 6, then 01 for a request with a numbered route, 01 for the id, 0017 for
  // route 23, and {}. The notification below sends its route as text after a length byte, 04, and
  // its leading 02 has the lowest bit clear.
  EXPECT_EQ(server.frames.at(2), hex("04000006 01 01 0017 7B7D"));
  EXPECT_EQ(server.frames.at(3), hex("04000008 02 04") + "high{}") << "200 is not valid text";
  EXPECT_EQ(lastData["t"], 3);

  // Route 9 is not in the dictionary, so the event is named after the number and its data arrives
  // as an empty object.
  server.send(package(4, hex("07 0009") + R"({"t":3})"));
  advance(10);
  EXPECT_THAT(events, ElementsAre("onc", "onChat", "9"));
  EXPECT_EQ(lastData, Json::object());
}

TEST_F(ProtocolClientTest, AnswersEachRequestOnceAndWrapsIdsAfter126) {
  start();
  std::vector<std::string> replies;
  // Request 127 wraps round to id 1 and takes the place of request 1, still unanswered, so the
  // first reply to id 1 goes to 127. The second finds nobody waiting, and neither does the reply
  // to id 127, which no request carries.
  for (int number = 1; number <= 127; ++number) {
    client->request("r", Json::object(), [&replies, number](const Json& reply) {
      replies.push_back(fmt::format("{} {}", number, reply.dump()));
    });
  }
  server.send(response(1, R"("NC")") + response(1, "1") + package(5) + response(126, "") +
              response(127, "1") + response(2, R"("你好")"));
  advance(10);
  EXPECT_EQ(server.calls.at(125).id, 126);
  EXPECT_EQ(server.calls.at(126).id, 1);
  EXPECT_THAT(replies, ElementsAre(R"(127 "NC")", R"(126 [""])", R"(2 "你好")"));
  EXPECT_TRUE(client->isConnected()) << "a kick leaves the closing to the server";
}

TEST_F(ProtocolClientTest, SendsNothingThatTheWireCannotCarry) {
  start();
  server.frames.clear();
  // In turn: a null body, an empty route, a route one byte longer than a length byte can state,
  // and a text that fills the limit before the message's header is added.
  client->request("r", Json());
  client->notify("", Json::object());
  client->notify(std::string(256, 'r'), Json::object());
  client->notify("r", std::string(Package::kLargestOutgoingBody, 'x'));
  advance(10);
  EXPECT_THAT(server.frames, IsEmpty());
}

TEST_F(ProtocolClientTest, AnswersHeartbeatsAndTimesOutWhenTheServerFallsSilent) {
  const struct {
    const char* reply;
    int interval;
    int timeout;
  } cases[] = {
      {R"({"code":200,"sys":{"heartbeat":10}})", 10000, 30000},
      {R"({"code":200,"sys":{"heartbeat":10,"timeout":12}})", 10000, 12000},
      {R"({"code":200,"sys":{"heartbeat":10},"user":{"heartbeat":4}})", 4000, 20000},
  };
  // The user block's heartbeat overrides the interval from sys, and a stated timeout replaces the
  // derived one: a heartbeat of 10 alone gives 30 s, with a timeout of 12 it gives 12 s.
  for (const auto& [reply, interval, timeout] : cases) {
    server.handshakeReply = reply;
    start();
    server.frames.clear();
    server.send(kHeartbeat + kHeartbeat);
    EXPECT_EQ(timeUntil([&] { return !server.frames.empty(); }), interval);
    advance(5000);
    // The silence is counted from this push, not from the heartbeats sent before the interval and
    // the 5 s above, so a package of another type also keeps the connection alive.
    server.send(push("other", "{}"));
    EXPECT_EQ(timeUntil([&] { return !client->isConnected(); }), timeout + 1000);
    EXPECT_THAT(server.frames, ElementsAre(kHeartbeat));
    EXPECT_EQ(lastData["msg"], "Time out error");
  }
}

TEST_F(ProtocolClientTest, ABurstWaitsForLaterFramesInOrderAndTheHeartbeatIsStillAnswered) {
  server.handshakeReply = R"({"code":200,"sys":{"heartbeat":1}})";
  startWithChatsOfAMillisecondEach();
  // The packages of one message take their turns as whole messages do, and a heartbeat behind
  // them is answered without waiting for them.
  for (const bool inOneMessage : {false, true}) {
    SCOPED_TRACE(inOneMessage ? "in one message" : "one message each");
    seen.clear();
    server.frames.clear();
    std::string burst;
    for (int number = 0; number < 95; ++number) {
      burst += push("onChat", fmt::format(R"({{"n":{}}})", number));
      // Sent one by one, each push empties burst and the heartbeat below goes alone; otherwise
      // burst grows and 96 packages go as one message.
      if (!inOneMessage) server.send(std::exchange(burst, {}));
    }
    server.send(burst + kHeartbeat);
    std::vector<std::size_t> handledByFrame;
    while (seen.size() < 95 && handledByFrame.size() < 20) {
      advance(10);
      handledByFrame.push_back(seen.size());
    }
    // Each push takes a millisecond of work, and a frame gives them ten.
    EXPECT_THAT(handledByFrame, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 95));
    EXPECT_EQ(seen, numbersBelow(95));
    // The ten frames above used 100 ms of the one-second interval that began as the heartbeat
    // arrived, so 900 remain.
    EXPECT_EQ(timeUntil([&] { return !server.frames.empty(); }), 900);
    EXPECT_THAT(server.frames, ElementsAre(kHeartbeat));
    EXPECT_TRUE(client->isConnected());
    advance(1000);
  }

  // What waits when the connection is let go is handled first, in order.
  seen.clear();
  std::string burst;
  for (int number = 0; number < 30; ++number)
    burst += push("onChat", fmt::format(R"({{"n":{}}})", number));
  server.send(burst);
  advance(10);
  EXPECT_EQ(seen.size(), 10U);
  client->disconnect();
  EXPECT_EQ(seen.size(), 30U);
  EXPECT_EQ(seen.back(), 29);
}

TEST_F(ProtocolClientTest, AMessageOfManyPackagesWaitsAsItCame) {
  // A peer may pack millions of small packages into one message: what waits for later frames is
  // the message, not a copy of each package, and its heartbeats are heard once, as it arrives.
  server.handshakeReply = R"({"code":200,"sys":{"heartbeat":1}})";
  startWithChatsOfAMillisecondEach();
  server.frames.clear();
  std::string burst;
  for (int number = 0; number < 2000; ++number) {
    burst += push("onChat", fmt::format(R"({{"n":{}}})", number));
    if (number % 100 == 99) burst += kHeartbeat;
  }
  // 2000 pushes and 20 heartbeats make 2020 packages, of which the first frame handles 10. The two
  // trailing bytes are half a header and do not count among the 2010 that wait.
  server.send(burst + hex("0400"));
  advance(10);
  EXPECT_EQ(seen.size(), 10U);
  // Given no time, handleArrived handles nothing and returns how many packages wait.
  EXPECT_EQ(client->handleArrived(0), 2010U) << "the packages that wait, heartbeats too";
  EXPECT_EQ(timeUntil([&] { return !server.frames.empty(); }), 1000);
  EXPECT_EQ(client->handleArrived(WebSocket::kWithoutEnd), 0U);
  EXPECT_EQ(seen, numbersBelow(2000));
  // The heartbeats that were heard on arrival are not answered again as their turn comes.
  advance(1500);
  EXPECT_THAT(server.frames, ElementsAre(kHeartbeat));
}

TEST_F(ProtocolClientTest, AMessageOfAMillionPackagesTakesNoMoreRoomThanItCameIn) {
  startWithChatsOfAMillisecondEach();
  // The pushes take the frame's time, and the empty packages behind them wait.
  std::string packages;
  for (int number = 0; number < 20; ++number) packages += push("onChat", "{}");
  for (int number = 0; number < 1'000'000; ++number) packages += hex("04000000");
  // Read once packages is built, so that string is not in the difference. Twice its size, about 8
  // bytes a package, has room for the waiting message but not for a pointer and a length per
  // package.
  const std::size_t before = heapInUse();
  server.send(packages);
  advance(10);
  EXPECT_LT(heapInUse(), before + 2 * packages.size()) << "while a million packages wait";
  EXPECT_EQ(client->handleArrived(WebSocket::kWithoutEnd), 0U);
  EXPECT_TRUE(client->isConnected());
}

TEST_F(ProtocolClientTest, AServerThatSendsFasterThanItIsHeardIsReadNoFurtherMeanwhile) {
  // Each push of a megabyte takes a millisecond of work, and a frame gives them ten.
  startWithChatsOfAMillisecondEach();
  const std::string padding(1 << 20, ' ');
  for (int number = 0; number < 30; ++number) {
    server.send(push("onChat", fmt::format(R"({{"n":{},"pad":"{}"}})", number, padding)));
  }
  advance(10);
  EXPECT_EQ(seen.size(), 10U);
  // With pushes of a megabyte, kMostWaiting >> 20 is the number that fit the byte limit; one more
  // may cross it.
  EXPECT_LE(client->handleArrived(0), (WebSocket::kMostWaiting >> 20) + 1)
      << "what waits in the client";
  // A quit that handles all that waits still has not read what was held back, and says so.
  EXPECT_TRUE(client->mayHaveUnread());
  EXPECT_EQ(client->handleArrived(WebSocket::kWithoutEnd), 0U);
  EXPECT_TRUE(client->mayHaveUnread());
  advance(100);
  EXPECT_EQ(seen, numbersBelow(30)) << "what was held back comes in later frames, in order";
  EXPECT_FALSE(client->mayHaveUnread());
}

TEST_F(ProtocolClientTest, AConnectionThatIsLetGoWaitsForWhatHasArrivedNoLongerThanAQuit) {
  startWithChatsOfAMillisecondEach();
  std::string burst;
  for (int number = 0; number < 6000; ++number) {
    burst += push("onChat", fmt::format(R"({{"n":{}}})", number));
  }
  server.send(burst);
  advance(10);
  // Of 6 seconds of work, the first frame did 10 ms; disconnect() handles as many further pushes
  // as kLongestDrain has milliseconds and leaves the rest.
  client->disconnect();
  EXPECT_EQ(seen, numbersBelow(10 + static_cast<int>(WebSocket::kLongestDrain)));
}

// The answer falls due 10 s after the heartbeat, but the connection is lost after 1 s. The next
// one runs for 15 s, past the due time, and must not send it.
TEST_F(ProtocolClientTest, OwesTheNextConnectionNoHeartbeatOfTheLast) {
  server.handshakeReply = R"({"code":200,"sys":{"heartbeat":10}})";
  start();
  server.send(kHeartbeat);
  advance(1000);
  server.handshakeReply.clear();
  EXPECT_EQ(timeToReconnect(), 2000);
  advance(15000);
  EXPECT_THAT(server.frames, testing::Not(testing::Contains(kHeartbeat)));
}

TEST_F(ProtocolClientTest, WithoutHeartbeatTimesItNeitherAnswersNorTimesOut) {
  start();
  server.send(kHeartbeat);
  // The handshake and its acknowledgement make two frames, so a third would be a heartbeat.
  EXPECT_EQ(timeUntil([&] { return server.frames.size() > 2 || !client->isConnected(); }), -1);
}

TEST_F(ProtocolClientTest, BacksOffTheSoonerAConnectionIsLostAndStaysSecure) {
  start({.address = {"game", 700, true}, .useGate = false});
  // The wait depends on the time since the last reconnection: about 5 s gives 20,000,000 / 5000 =
  // 4000 ms, and 15 s gives the least wait, 2000. A connection lost after half a second is not
  // replaced within the minute that timeUntil watches.
  EXPECT_EQ(timeToReconnect(), 2000);
  advance(4980);
  EXPECT_EQ(timeToReconnect(), 4000);
  advance(15000);
  EXPECT_EQ(timeToReconnect(), 2000);
  advance(500);
  EXPECT_EQ(timeToReconnect(), -1);
  EXPECT_EQ(server.connections.back()->url, "wss://game");
}

TEST_F(ProtocolClientTest, DoesNotRetryAConnectionThatNeverOpened) {
  server.setListening(false);
  start();
  server.setListening(true);
  advance(30000);
  EXPECT_THAT(events, ElementsAre("err"));
  EXPECT_EQ(client->getConnectionState(), ConnectionState::none);
}

TEST_F(ProtocolClientTest, ADisconnectIsReportedLaterAndItsReconnectFindsNoAddress) {
  start();
  client->disconnect();
  // disconnect() returns before the loss is reported, so the client still counts as connected
  // here. The automatic attempt 2 s later ends in err, while a fresh connect() succeeds.
  EXPECT_TRUE(client->isConnected());
  advance(2100);
  client->connect();
  advance(50);
  EXPECT_THAT(events, ElementsAre("onc", "odis", "err", "onc"));
}

TEST_F(ProtocolClientTest, AReplacedSocketIsNotHeardFrom) {
  start();
  network.cut();
  advance(10);
  client->connect();
  // This replaces the socket of the call above before it has opened. One more onc and two
  // connections in all show that neither that socket nor a retry after the cut is heard.
  client->connect();
  advance(30000);
  EXPECT_THAT(events, ElementsAre("onc", "odis", "onc"));
  EXPECT_EQ(server.connections.size(), 2);
}

TEST_F(ProtocolClientTest, CleaningInsideAListenerEndsTheFrameAndTheConnection) {
  start();
  client->request("first", Json::object(), [&](const Json& /*reply*/) { client->clean(); });
  client->request("second", Json::object(), [](const Json& /*reply*/) { ADD_FAILURE(); });
  // The first reply's callback cleans the client while the second reply and the push wait in the
  // same message, so neither is delivered, and no reconnection follows.
  server.send(response(1, "{}") + response(2, "{}") + push("onChat", "{}"));
  advance(30000);
  EXPECT_THAT(events, ElementsAre("onc", "odis"));
  EXPECT_EQ(server.connections.size(), 1);
  EXPECT_FALSE(server.connections[0]->isOpen());
}

TEST_F(ProtocolClientTest, ConnectsWhereTheGateSays) {
  start({.address = {"gate", 3014, true}});
  ASSERT_EQ(server.calls.size(), 1);
  EXPECT_EQ(server.calls[0].id, 4);
  EXPECT_EQ(server.calls[0].route, "gate.gateHandler.queryEntry");
  EXPECT_EQ(server.calls[0].body, Json::object({{"uid", "morvane"}}));

  const auto gate = server.connections[0];
  // An answer in a text frame is ignored; the binary one below sends the client on to the game
  // server. The gate itself is reached over ws, and the secure flag takes effect on the game
  // connection. A later reconnection goes straight there without asking the gate.
  gate->send(response(4, R"({"code":200,"host":"in a text frame","port":1})"), FrameType::text);
  gate->send(response(4, R"({"code":200,"host":"game","port":701})"));
  advance(50);
  EXPECT_EQ(gate->url, "ws://gate");
  EXPECT_FALSE(gate->isOpen());
  EXPECT_THAT(events, ElementsAre("onc"));

  timeToReconnect();
  EXPECT_EQ(server.connections.at(2)->url, "wss://game");
  EXPECT_EQ(server.connections.at(2)->port, 701);
}

TEST_F(ProtocolClientTest, AGateThatClosesWithoutAnAnswerIsAnError) {
  start({.address = {"gate", 3014}});
  // A refusal is not followed even though it names a host, and it raises nothing by itself; the
  // error comes when the gate closes.
  server.send(response(4, R"({"code":500,"host":"game","port":701})"));
  advance(50);
  EXPECT_THAT(events, IsEmpty());
  server.close();
  advance(50);
  EXPECT_THAT(events, ElementsAre("err"));
}

/// The wait of a reconnection asked for `gap` ms after the last one ran, with or without another
/// that waits to follow it.
double throttledDelay(double gap, bool pending) {
  VirtualClock clock;
  Runtime runtime(clock);
  ReconnectionHandler throttle(runtime);
  std::vector<double> runs;
  const Callback record = [&] { runs.push_back(runtime.now()); };
  throttle.call([&] {
    record();
    if (pending) throttle.call(record);
  });
  // The first run falls at the end of these 2000 ms, so gap counts from it.
  test::advance(clock, runtime, 2000);
  test::advance(clock, runtime, gap);
  throttle.call(record);
  const double asked = runtime.now();
  for (int waited = 0; runs.size() < 2 && waited < 24 * 3600 * 1000; waited += 1000) {
    // Steps of a second do not blur the result, since a run notes its own time.
    test::advance(clock, runtime, 1000);
  }
  return runs.size() < 2 ? -1 : runs.at(1) - asked;
}

// The delays are 20,000,000 / gap, kept between 2000 and 60000: 500 gives 40000, 15000 would give
// 1333 and is raised, 300 would give 66667 and is cut, and a gap of 0 gets the longest wait.
TEST(ReconnectionThrottle, BacksOffButNeverForMoreThanAMinute) {
  const struct {
    double gap;
    bool pending;
    double delay;
  } cases[] = {{1000, false, 20000}, {5000, false, 4000}, {15000, false, 2000},
               {20000, false, 2000}, {500, true, 40000},  {300, true, 60000},
               {10, true, 60000},    {0, true, 60000}};
  for (const auto& [gap, pending, delay] : cases) {
    EXPECT_EQ(throttledDelay(gap, pending), delay) << gap << " ms after the last run";
  }
}

TEST(Scheduler, CancelsRecordedTimersSinglyAndByGroup) {
  VirtualClock clock;
  Runtime runtime(clock);
  Scheduler scheduler(runtime);
  std::string ticks;
  const auto nextSecond = [&] {
    ticks.clear();
    test::advance(clock, runtime, 1000);
    return ticks;
  };
  EXPECT_EQ(scheduler.scheduleGlobal([&] { ticks += 'a'; }, 1), "0");
  EXPECT_EQ(scheduler.scheduleGlobal([&] { ticks += 'b'; }, 1, "one"), "1");
  scheduler.scheduleGlobal([&] { ticks += 'c'; }, 1, "two");
  // Runs once, after half a second, so d comes first in this round and is missing from later ones,
  // while the scheduleGlobal timers repeat.
  scheduler.performWithDelay([&] { ticks += 'd'; }, 0.5);
  EXPECT_EQ(nextSecond(), "dabc");

  // Timer 0 is in no group, so naming group one leaves it running. Removing timer 1 empties that
  // group, whose count then reads -1, not 0.
  scheduler.unscheduleGlobal("0", "one");
  scheduler.unscheduleGlobal("1", "one");
  EXPECT_EQ(scheduler.getGroupCount("one"), -1);
  EXPECT_EQ(scheduler.getGroupCount("two"), 1);
  EXPECT_EQ(nextSecond(), "ac");
  scheduler.stopAllGroup();
  EXPECT_EQ(nextSecond(), "a");
  scheduler.stopAllTimers();
  EXPECT_EQ(nextSecond(), "");
}

}  // namespace
}  // namespace quibbel::net
