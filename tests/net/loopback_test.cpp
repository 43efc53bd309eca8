// The desktop network and the protocol stack against the real server program, over loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "engine/io/data_folder.h"
#include "engine/io/desktop_network.h"
#include "engine/io/documents.h"
#include "engine/time/clock.h"
#include "net/protocol_client.h"
#include "net/routes.h"
#include "net/web_socket.h"
#include "server/core/context.h"
#include "server/core/secrets.h"
#include "server/server.h"
#include "tests/support/child_process.h"

namespace quibbel::net {
namespace {

using testing::ElementsAre;
using Kind = WebSocketEvent::Kind;

constexpr const char* kHost = "127.0.0.1";

/// A WebSocket over a bare socket, which reads only when told to: a peer that has stopped reading.
class StillPeer {
 public:
  /// From the loopback address `from`; a silent one only connects.
  explicit StillPeer(int port, const char* from = kHost, bool silent = false) {
    // A small window, so that what the server sends waits on its side rather than in this one.
    const int window = 4096;
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in source{.sin_family = AF_INET};
    ::inet_pton(AF_INET, from, &source.sin_addr);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    ::inet_pton(AF_INET, kHost, &address.sin_addr);
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect");
    }
    if (silent) return;
    write(
        fmt::format("GET / HTTP/1.1\r\nHost: {}:{}\r\nUpgrade: websocket\r\n"
                    "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                    "Sec-WebSocket-Version: 13\r\n\r\n",
                    kHost, port));
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n") && ::read(socket_, &byte, 1) == 1;)
      head += byte;
    sendMessage(package(1, "{}") + package(2));
  }
  StillPeer(const StillPeer&) = delete;
  StillPeer& operator=(const StillPeer&) = delete;
  ~StillPeer() { ::close(socket_); }

  static std::string package(int type, std::string_view body = {}) {
    std::string bytes(1, static_cast<char>(type));
    for (const int shift : {14, 7, 0}) bytes += static_cast<char>(body.size() >> shift & 0x7F);
    return bytes += body;
  }

  static std::string request(std::string_view route, const Json& body) {
    using namespace std::string_literals;
    return package(
        4, "\x00\x01"s + static_cast<char>(route.size()) + std::string(route) + body.dump());
  }

  /// One binary message, masked with a key of zeros as the client must mask.
  void sendMessage(std::string_view payload) {
    std::string frame = "\x82";
    // The length in the fewest bytes, as the peer insists.
    if (payload.size() < 126) {
      frame += static_cast<char>(0x80 | payload.size());
    } else {
      frame += static_cast<char>(0x80 | 126);
      for (const int shift : {8, 0}) frame += static_cast<char>(payload.size() >> shift);
    }
    write(frame + std::string(4, '\0') + std::string(payload));
  }

  /// Reads until the server closes, or has sent nothing for a few seconds. Answers how much came,
  /// and whether the server closed.
  std::pair<std::size_t, bool> drain() {
    std::size_t total = 0;
    std::array<char, 1 << 16> buffer{};
    for (pollfd ready{.fd = socket_, .events = POLLIN}; ::poll(&ready, 1, 5000) > 0;) {
      const ssize_t count = ::read(socket_, buffer.data(), buffer.size());
      if (count <= 0) return {total, true};
      total += count;
    }
    return {total, false};
  }

  /// Whether something comes within a few seconds.
  bool hears() {
    std::array<char, 1024> buffer{};
    pollfd ready{.fd = socket_, .events = POLLIN};
    return ::poll(&ready, 1, 5000) > 0 && ::read(socket_, buffer.data(), buffer.size()) > 0;
  }

  /// Whether `text` comes within a few seconds, among all that has come.
  bool hearsOf(std::string_view text) {
    std::array<char, 4096> buffer{};
    for (pollfd ready{.fd = socket_, .events = POLLIN};
         heard_.find(text) == std::string::npos && ::poll(&ready, 1, 5000) > 0;) {
      const ssize_t count = ::read(socket_, buffer.data(), buffer.size());
      if (count <= 0) return false;
      heard_.append(buffer.data(), count);
    }
    return heard_.find(text) != std::string::npos;
  }

  /// Whether the server closes it within `seconds`, whatever it sends before.
  bool isClosedWithin(int seconds) {
    std::array<char, 4096> buffer{};
    for (pollfd ready{.fd = socket_, .events = POLLIN}; ::poll(&ready, 1, seconds * 1000) > 0;) {
      if (::read(socket_, buffer.data(), buffer.size()) <= 0) return true;
    }
    return false;
  }

  /// All that comes until the server closes, or has sent nothing for `seconds`.
  std::string readAll(int seconds) {
    std::string all;
    std::array<char, 4096> buffer{};
    for (pollfd ready{.fd = socket_, .events = POLLIN}; ::poll(&ready, 1, seconds * 1000) > 0;) {
      const ssize_t count = ::read(socket_, buffer.data(), buffer.size());
      if (count <= 0) break;
      all.append(buffer.data(), count);
    }
    return all;
  }

  /// All that comes until the server closes or resets, read `each` bytes at a time with a pause
  /// after each, as over a slow network.
  std::string readSlowly(std::size_t each, std::chrono::milliseconds pause) {
    std::string all;
    std::vector<char> buffer(each);
    for (ssize_t count = 0; (count = ::read(socket_, buffer.data(), each)) > 0;) {
      all.append(buffer.data(), count);
      std::this_thread::sleep_for(pause);
    }
    return all;
  }

  void write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (count <= 0) return;
      bytes.remove_prefix(count);
    }
  }

 private:
  int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  std::string heard_;
};

/// A server of one WebSocket, on a port of its own.
class OneWebSocketServer {
 public:
  OneWebSocketServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    ::inet_pton(AF_INET, kHost, &address.sin_addr);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot listen");
    }
    port = ntohs(address.sin_port);
  }
  OneWebSocketServer(const OneWebSocketServer&) = delete;
  OneWebSocketServer& operator=(const OneWebSocketServer&) = delete;
  virtual ~OneWebSocketServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::shutdown(peer_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
    ::close(peer_);
  }

  int port = 0;

 protected:
  /// Accepts the client and answers its handshake.
  void accept() {
    peer_ = ::accept(listener_, nullptr, nullptr);
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n") && ::read(peer_, &byte, 1) == 1;) head += byte;
    const std::string_view field = "Sec-WebSocket-Key: ";
    const std::size_t start = head.find(field) + field.size();
    const std::string key = head.substr(start, head.find("\r\n", start) - start) +
                            "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    ::SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest.data());
    std::array<unsigned char, 32> accept{};
    ::EVP_EncodeBlock(accept.data(), digest.data(), digest.size());
    write(
        fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                    "Connection: Upgrade\r\nSec-WebSocket-Accept: {}\r\n\r\n",
                    reinterpret_cast<const char*>(accept.data())));
  }

  bool write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = ::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (count <= 0) return false;
      bytes.remove_prefix(count);
    }
    return true;
  }

  int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  std::atomic<int> peer_ = -1;
  std::thread thread_;
};

/// Sends binary messages as fast as the connection takes them.
class FloodingServer final : public OneWebSocketServer {
 public:
  FloodingServer(int count, std::size_t size) {
    thread_ = std::thread([this, count, size] { serve(count, size); });
  }

 private:
  void serve(int count, std::size_t size) {
    accept();
    std::string frame = "\x82\x7f";
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(size >> shift);
    frame += std::string(size, 'x');
    for (int sent = 0; sent < count && write(frame); ++sent) {
    }
  }
};

/// Sends what the test tells it to.
class TellingServer final : public OneWebSocketServer {
 public:
  TellingServer() {
    thread_ = std::thread([this] { accept(); });
  }

  /// Returns once the client's system has received the bytes, whether or not the client has read
  /// them.
  void tell(std::string_view bytes) {
    if (thread_.joinable()) thread_.join();
    ASSERT_TRUE(write(bytes));
    int unacknowledged = 1;
    while (::ioctl(peer_, TIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0) {
      std::this_thread::yield();
    }
    ASSERT_EQ(unacknowledged, 0);
  }
};

class LoopbackTest : public testing::Test {
 protected:
  /// Runs frames until `outcome` has a value.
  template <class Value>
  Value await(std::optional<Value>& outcome) {
    const double deadline = runtime.now() + 20000;
    while (!outcome && runtime.now() < deadline) {
      runtime.runFrame();
      std::this_thread::yield();
    }
    return std::exchange(outcome, std::nullopt).value();
  }

  HttpResponse get(const std::string& url) {
    std::optional<HttpResponse> response;
    network.get(url, [&](const HttpResponse& arrived) { response = arrived; });
    return await(response);
  }

  std::string urlOf(std::string_view path) const {
    return fmt::format("http://{}:{}/{}", kHost, process.port, path);
  }

  std::unique_ptr<WebSocketClient> open(const std::string& scheme = "ws://") {
    return network.openWebSocket(scheme + kHost, process.port,
                                 [this](const WebSocketEvent& event) { socketEvent = event.kind; });
  }

  /// Opens the server's data, while the program is not running.
  server::Server storedState() const { return {clock, {.dataDir = folder.path() / "server"}}; }

  SystemClock clock;
  DataFolder folder;
  server::Account account = storedState().addAccount("小明");
  std::string uid = account.uid;
  test::ServerProcess process{folder.path() / "server"};
  Runtime runtime{clock};
  DesktopNetwork network{runtime};
  std::optional<Kind> socketEvent;
};

TEST_F(LoopbackTest, ChineseTextSurvivesTheRoundTrip) {
  ProtocolConfig protocol{.runtime = runtime, .network = network};
  std::optional<std::string> event;
  const auto note = [&](const Event& raised) { event = raised.name; };
  ProtocolClient client(protocol, {.address = {kHost, process.port}, .useGate = false},
                        {{ON::CONNECT, note}, {ON::DISCONNECT, note}, {ON::ERROR, note}});
  const auto ask = [&](std::string_view route, const Json& body) {
    std::optional<Json> reply;
    client.request(route, body, [&](const Json& arrived) { reply = arrived; });
    return await(reply);
  };
  client.connect();
  ASSERT_EQ(await(event), ON::CONNECT);
  const Json entry = Json::object({{"uid", uid}, {"sK", account.key}});
  EXPECT_EQ(ask(routes::entry, entry)["details"]["nametoview"], "小明");
  // This body is long enough for the two directions to write its length differently.
  const std::string token = "你画我猜 é 🎨" + std::string(300, '.');
  ask(routes::updateNotificationToken, Json::object({{"token", token}}));

  process.stop(SIGKILL);
  EXPECT_EQ(await(event), ON::DISCONNECT);
  EXPECT_EQ(storedState().account(uid).pushToken, token);
}

TEST_F(LoopbackTest, AWebSocketEndsWithACloseOrAnError) {
  auto socket = open();
  EXPECT_EQ(await(socketEvent), Kind::open);
  socket->close();
  EXPECT_EQ(await(socketEvent), Kind::close);

  socket = open();
  socket->close();
  EXPECT_EQ(await(socketEvent), Kind::close) << "closed while connecting";

  socket = open();
  EXPECT_EQ(await(socketEvent), Kind::open);
  socket->send("not a package");
  EXPECT_EQ(await(socketEvent), Kind::error) << "dropped without a close frame";

  socket = open("wss://");
  EXPECT_EQ(await(socketEvent), Kind::error) << "the server speaks no TLS";

  process.stop(SIGKILL);
  socket = open();
  EXPECT_EQ(await(socketEvent), Kind::error);
}

TEST_F(LoopbackTest, HttpTellsAnAnswerFromAFailure) {
  EXPECT_EQ(get(urlOf("probe")).body, "Quibbel server\n");
  EXPECT_EQ(get(urlOf("missing")).status, 404);
  EXPECT_TRUE(get("file:///etc/passwd").isError);
  EXPECT_TRUE(network.probe(kHost, process.port));

  process.stop(SIGKILL);
  EXPECT_TRUE(get(urlOf("probe")).isError);
  EXPECT_FALSE(network.probe(kHost, process.port));
}

TEST_F(LoopbackTest, OnlyASuccessfulDownloadLeavesAFile) {
  Documents documents(folder.path() / "documents");
  const auto download = [&](std::string_view path, const std::string& name) {
    std::optional<bool> saved;
    network.download(urlOf(path), documents, name, [&](bool outcome) { saved = outcome; });
    return await(saved);
  };
  EXPECT_TRUE(download("probe", "page.txt"));
  EXPECT_FALSE(download("missing", "missing.txt"));
  EXPECT_FALSE(download("probe", "../page.txt"));
  EXPECT_THAT(documents.list(), ElementsAre("page.txt"));
}

TEST_F(LoopbackTest, APeerThatStopsReadingIsLetGoOnceAFewMegabytesWaitForIt) {
  StillPeer peer(process.port);
  peer.sendMessage(
      StillPeer::request(routes::entry, Json::object({{"uid", uid}, {"sK", account.key}})));
  // Each answer is the whole account, most of a kilobyte: more than the backlog holds in all, in
  // far fewer messages than it ever held.
  const std::string fetch =
      StillPeer::request(routes::fetchDetailsNeedAtStart, Json::object({{"sK", account.key}}));
  std::string batch;
  for (int copy = 0; copy < 100; ++copy) batch += fetch;
  ASSERT_LT(batch.size(), 65'536);
  for (int sent = 0; sent < 15'000; sent += 100) peer.sendMessage(batch);
  const auto [received, closed] = peer.drain();
  EXPECT_TRUE(closed);
  EXPECT_LT(received, 10'000'000);
}

TEST_F(LoopbackTest, AWebSocketWhoseReadingIsHeldReadsNothingUntilItIsLetGo) {
  constexpr int kMessages = 8;
  FloodingServer server(kMessages, 1 << 20);
  std::unique_ptr<WebSocketClient> socket;
  int heard = 0;
  std::vector<Kind> kinds;
  socket = network.openWebSocket(fmt::format("ws://{}", kHost), server.port,
                                 [&](const WebSocketEvent& event) {
                                   // Each message holds the reading until the test lets it go.
                                   if (event.kind == Kind::message) {
                                     ++heard;
                                     socket->holdReading(true);
                                   }
                                   kinds.push_back(event.kind);
                                 });
  // The open and the first message may come within one frame.
  const double deadline = runtime.now() + 20000;
  while (heard == 0 && runtime.now() < deadline) runtime.runFrame();
  EXPECT_THAT(kinds, testing::ElementsAre(Kind::open, Kind::message));
  for (int frame = 0; frame < 30; ++frame) runtime.runFrame();
  EXPECT_EQ(heard, 1) << "nothing more is read while the reading is held";
  while (heard < kMessages && runtime.now() < deadline) {
    socket->holdReading(false);
    runtime.runFrame();
  }
  EXPECT_EQ(heard, kMessages);
}

TEST_F(LoopbackTest, WhatTheSystemHasReceivedIsHandledBeforeALetGo) {
  TellingServer server;
  ProtocolConfig protocol{.runtime = runtime, .network = network};
  std::vector<std::string> heard;
  bool open = false;
  WebSocket socket(
      protocol, {.onOpen = [&] { open = true; },
                 .onMessage = [&](const WebSocketEvent& event) { heard.push_back(event.data); }});
  socket.connect({.host = kHost, .port = server.port});
  for (const double deadline = runtime.now() + 20000; !open && runtime.now() < deadline;) {
    runtime.runFrame();
  }
  ASSERT_TRUE(open);

  // No frame runs between what comes and the drain, as at a quit.
  const std::string line = StillPeer::package(4, "a private line");
  const std::string frame = "\x82" + std::string(1, static_cast<char>(line.size())) + line;
  const struct {
    std::string_view comes;
    std::vector<std::string> heard;
    bool mayHaveUnread;
  } steps[] = {
      {frame, {line}, false},
      {std::string_view(frame).substr(0, 6), {line}, true},
      {std::string_view(frame).substr(6), {line, line}, false},
      // Only the head of a frame has come.
      {std::string_view(frame).substr(0, 2), {line, line}, true},
      {std::string_view(frame).substr(2), {line, line, line}, false},
  };
  for (const auto& step : steps) {
    server.tell(step.comes);
    EXPECT_EQ(socket.handleArrived(WebSocket::kLongestDrain), 0U);
    EXPECT_EQ(heard, step.heard) << step.comes.size() << " bytes came";
    EXPECT_EQ(socket.mayHaveUnread(), step.mayHaveUnread) << step.comes.size() << " bytes came";
  }
}

TEST_F(LoopbackTest, AFloodThatHasArrivedIsTakenInWholeBeforeALetGo) {
  TellingServer server;
  ProtocolConfig protocol{.runtime = runtime, .network = network};
  std::size_t heard = 0;
  bool open = false;
  WebSocket socket(protocol, {.onOpen = [&] { open = true; },
                              .onMessage = [&](const WebSocketEvent& /*event*/) { ++heard; }});
  socket.connect({.host = kHost, .port = server.port});
  for (const double deadline = runtime.now() + 20000; !open && runtime.now() < deadline;) {
    runtime.runFrame();
  }
  ASSERT_TRUE(open);

  // More empty messages than one poll of the connections takes in, all received before the drain.
  constexpr std::size_t kMessages = 12000;
  std::string flood;
  for (std::size_t message = 0; message < kMessages; ++message) flood.append("\x82\x00", 2);
  server.tell(flood);
  EXPECT_EQ(socket.handleArrived(WebSocket::kLongestDrain), 0U);
  EXPECT_EQ(heard, kMessages);
  EXPECT_FALSE(socket.mayHaveUnread());
}

TEST_F(LoopbackTest, TheServerEndsWellWhilePlayersAreConnected) {
  StillPeer entered(process.port);
  entered.sendMessage(
      StillPeer::request(routes::entry, Json::object({{"uid", uid}, {"sK", account.key}})));
  const StillPeer opened(process.port);
  // Its answer to the entry shows that the server has seen both.
  ASSERT_TRUE(entered.hears());
  EXPECT_EQ(process.stop(SIGTERM), 0) << "a wait status of 0 is an exit with status 0";
}

/// The server program at the limits of what it holds, each peer from a loopback address of its own
/// choosing.
class CrowdTest : public testing::Test {
 protected:
  DataFolder folder;
};

TEST_F(CrowdTest, SocketsThatSayNothingGiveWayToPlayersAndSoonGo) {
  // With so few descriptors it holds 192 sockets, and 100 of one address.
  test::ServerProcess process(folder.path(), 256);
  std::vector<std::unique_ptr<StillPeer>> silent(192);
  for (std::size_t made = 0; made < silent.size(); ++made) {
    silent[made] =
        std::make_unique<StillPeer>(process.port, made < 100 ? "127.0.0.2" : "127.0.0.3", true);
  }
  StillPeer reader(process.port, "127.0.0.4", true);
  reader.write("GET /probe HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  EXPECT_TRUE(reader.hearsOf("Quibbel server"));
  StillPeer player(process.port, "127.0.0.5");
  EXPECT_TRUE(player.hearsOf("dict"));
  EXPECT_TRUE(silent.front()->isClosedWithin(1)) << "the oldest gave way";
  EXPECT_TRUE(silent.back()->isClosedWithin(15));
}

TEST_F(CrowdTest, ADownloadOverASlowNetworkGoesOnForAsLongAsItMoves) {
  // An archive's size, taken at 4 KB a second: more than the half minute that a stalled one has.
  const std::string body = fmt::format("{{\"pad\":\"{}\"}}", std::string(170 * 1024, 'x'));
  std::filesystem::create_directories(folder.path() / "remote");
  std::ofstream(folder.path() / "remote" / "maintenance.json") << body;
  test::ServerProcess process(folder.path());
  StillPeer slow(process.port, "127.0.0.2", true);
  slow.write(
      "GET /keyfiles/chinese/prod/maintenance/Velk-maintenance.json HTTP/1.1\r\n"
      "Host: 127.0.0.1\r\n\r\n");
  const std::string answer = slow.readSlowly(2048, std::chrono::milliseconds(500));
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 100);
  EXPECT_TRUE(answer.ends_with(body)) << answer.size() << " bytes came";
}

TEST_F(CrowdTest, AThousandWebSocketsAtMost) {
  // Enough descriptors for more, here and in the server.
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur < 1200) GTEST_SKIP() << "too few descriptors for a thousand sockets";
  std::vector<server::Account> accounts;
  accounts.reserve(1000);
  {
    server::Server stored(SystemClock(), {.dataDir = folder.path(), .durable = false});
    for (int made = 0; made < 1000; ++made) accounts.push_back(stored.addAccount());
  }
  test::ServerProcess process(folder.path(), 4096);

  // Each enters with its key, and so keeps its place; at most 50 come from one address.
  std::vector<std::unique_ptr<StillPeer>> players;
  players.reserve(accounts.size());
  for (const server::Account& account : accounts) {
    const std::string from = fmt::format("127.0.1.{}", 1 + players.size() / 50);
    auto& player = players.emplace_back(std::make_unique<StillPeer>(process.port, from.c_str()));
    player->sendMessage(StillPeer::request(
        routes::entry, Json::object({{"uid", account.uid}, {"sK", account.key}})));
    ASSERT_TRUE(player->hearsOf(account.uid));
  }
  // A newcomer from an address that holds none takes the newest place of one that holds the most,
  // and a thousand are left.
  StillPeer newcomer(process.port, "127.0.2.1");
  EXPECT_TRUE(players[49]->isClosedWithin(5));
  EXPECT_FALSE(newcomer.isClosedWithin(1));
}

TEST_F(CrowdTest, APasswordPageSentSlowlyIsToldWhatWasDone) {
  // Two accounts, each with a link of its own: one for the page sent slowly, one for a crowd.
  const SystemClock clock;
  const auto passwordOf = [this, &clock](const std::string& uid) {
    server::Server stored(clock, {.dataDir = folder.path(), .durable = false});
    Json password;
    stored.context().transact([&] {
      password = stored.context().database.row("SELECT password FROM logins WHERE uid = ?", {uid});
    });
    return password.dump();
  };
  std::vector<std::string> uids;
  {
    server::Server stored(clock, {.dataDir = folder.path(), .durable = false});
    for (const std::string name : {"owner", "crowd"}) {
      const std::string uid = stored.addAccount(name).uid;
      stored.context().transact([&] {
        auto& database = stored.context().database;
        database.execute("INSERT INTO logins (uid, name, email, password) VALUES (?, ?, ?, ?)",
                         {uid, name, name + "@example.org", "old"});
        database.execute("INSERT INTO recovery_links (token, uid, expires) VALUES (?, ?, ?)",
                         {server::digestOfKey(name), uid, stored.context().now() + 3'600'000});
      });
      uids.push_back(uid);
    }
  }
  const std::string before = passwordOf(uids.front());
  const auto post = [](std::string_view token) {
    const std::string form = "password=abcdef12&again=abcdef12";
    return fmt::format("POST /recover/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n",
                       token, form.size()) +
           form;
  };
  std::string page;
  {
    test::ServerProcess process(folder.path());
    StillPeer slow(process.port, "127.0.0.2", true);
    const std::string owners = post("owner");
    const std::size_t head = owners.find("\r\n\r\n") + 4;
    slow.write(owners.substr(0, head));
    // Most of the half minute goes by before the form has come, and then it waits its turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(28'500));
    std::vector<std::unique_ptr<StillPeer>> crowd;
    for (int address = 3; address < 43; ++address) {
      const std::string from = fmt::format("127.0.0.{}", address);
      for (int twice = 0; twice < 2; ++twice) {
        crowd.push_back(std::make_unique<StillPeer>(process.port, from.c_str(), true));
        crowd.back()->write(post("crowd"));
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    slow.write(owners.substr(head));
    page = slow.readAll(25);
  }
  const bool changed = passwordOf(uids.front()) != before;
  ASSERT_FALSE(page.empty()) << "the page was answered";
  EXPECT_EQ(page.starts_with("HTTP/1.1 200"), changed) << page;
}

TEST(ServerProgram, TellsItsVersionWithoutAFolder) {
  const test::ChildProcess server({test::builtProgram("quibbel-server"), "--version"});
  EXPECT_THAT(server.readLine(), testing::MatchesRegex(R"(quibbel-server [0-9]+\.[0-9.]+)"));
}

}  // namespace
}  // namespace quibbel::net
