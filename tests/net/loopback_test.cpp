// The desktop network and the protocol stack against the real server program, over loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "engine/io/data_folder.h"
#include "engine/io/desktop_network.h"
#include "engine/io/documents.h"
#include "engine/time/clock.h"
#include "net/protocol_client.h"
#include "net/routes.h"
#include "server/server.h"
#include "tests/support/child_process.h"

namespace quibbel::net {
namespace {

using testing::ElementsAre;
using Kind = WebSocketEvent::Kind;

constexpr const char* kHost = "127.0.0.1";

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

}  // namespace
}  // namespace quibbel::net
