/*
 * Checks that fetching the maintenance file waits for its answer and does not give up, with a
 * network that keeps the callback until the test calls it.
 */
#include "app/remote_files.h"

#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "engine/io/network.h"
#include "tests/core/fixture.h"

namespace quibbel::test {
namespace {

/// Leaves it to the test when a GET is answered.
struct SlowNetwork : Network {
  // Holds one callback: a second GET would replace the first, which then could not be answered.
  void get(const std::string& /*url*/, HttpCallback onDone) override { answer = std::move(onDone); }
  std::unique_ptr<WebSocketClient> openWebSocket(const std::string& /*url*/, int /*port*/,
                                                 WebSocketClient::Listener /*listener*/) override {
    return nullptr;
  }
  bool probe(const std::string& /*host*/, int /*port*/) override { return true; }

  HttpCallback answer;
};

using RemoteFiles = CoreTest;

TEST_F(RemoteFiles, TheStartWaitsForAMaintenanceFileHoweverLongItTakes) {
  const auto network = std::make_shared<SlowNetwork>();
  engine.install(network);
  std::vector<Json> files;
  fetchMaintenanceFile(config, [&](const Json& file) { files.push_back(file); });
  // A minute passes without an answer, and the callback must not be run with a substitute file.
  // The late answer must then arrive exactly once.
  advance(60'000);
  EXPECT_THAT(files, testing::IsEmpty());
  network->answer({.body = R"({"mMode": "true"})"});
  EXPECT_EQ(files, std::vector<Json>{Json::object({{"mMode", "true"}})});
}

}  // namespace
}  // namespace quibbel::test
