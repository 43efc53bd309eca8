/*
 * Builds the running client that the data tests share: an engine on an in-memory network, with the
 * services registered in `config.class_`. A test makes a request, `takeCalls()` advances the clock
 * until it has reached the server, and `answer()` sends a reply under the call's id and advances
 * again so that callbacks can run. What the services ask of the upper layers collects in
 * `host->events`, and what their callbacks receive in `replies`.
 */
#include "tests/data/client.h"

#include "core/firebase.h"
#include "core/logger.h"
#include "core/translations.h"
#include "data/unlock_manager.h"
#include "engine/device/recording_device.h"
#include "engine/scene/image.h"
#include "net/networker.h"

namespace quibbel::test {
namespace {

struct IdleNetworkerHost : NetworkerHost {
  std::string getUserID() override { return "G1"; }
  std::string getSecretKey() override { return {}; }
  ListenerSet gameCallbacks(const GameCallBackParams& /*params*/) override { return {}; }
  void reload(Callback /*callback*/) override {}
  void callJoinRoomFunction(const JoinRoomParams& /*params*/, Callback /*callback*/) override {}
  void callFindPlayer(const FindPlayerParams& /*params*/) override {}
  void removeBusyIndicators() override {}
  void showUpdateNotice(UpdateNotice /*notice*/) override {}
  void closeUpdateNotice() override {}
};

}  // namespace

Callback RecordingDataHost::showNotice(std::string_view text) {
  events.emplace_back(text);
  return [this] { events.emplace_back("notice gone"); };
}

DisplayObject RecordingDataHost::newAtlasImage(const Group& parent, std::string_view /*atlas*/,
                                               std::string_view frame) {
  Image image = newImage(parent, Bitmap::blank(1, 1));
  image.setName(std::string(frame));
  return image;
}

DataTest::DataTest() {
  engine.install(network);
  engine.install(std::shared_ptr<Device>(std::make_shared<RecordingDevice>(engine.runtime())));
  // An error that escapes a callback would otherwise pass unnoticed, so it fails the running test.
  engine.runtime().unhandledError.listen(
      [](UnhandledError& error) { ADD_FAILURE() << error.message; });
  config.globals.newLang = "en";
  config.libs.LOGGER->setOutput([](std::string_view /*line*/) {});

  Services& services = config.class_;
  services.PROFILE_MANAGER.set(std::make_shared<ProfileManager>(config));
  services.TRANSLATIONS.set(std::make_shared<translations>(config, "no assets"));
  services.DATABASE_HANDLER.set(std::make_shared<dbDealer>(config, host));
  services.NETWORKER.set(
      std::make_shared<Networker>(config, std::make_shared<IdleNetworkerHost>()));
  services.FIREBASE_ANALYTICS.set(std::make_shared<Firebase>(config));
  services.UNLOCK_MANAGER.set(std::make_shared<unlockManager>(config, host));
  // The accessors dereference the service slots, so the slots are filled before this call and
  // `connect()`.
  profile().initialize();
  connect();
}

// Runs while the members still exist, before their destruction begins.
DataTest::~DataTest() { engine.shutDown(); }

void DataTest::connect() {
  profile().setUserID("G1");
  profile().setsecretKey("key");
  config.class_.NETWORKER->defaultCallbacks({.connectNow = true});
  advance(50);
  // Drops what arrived during connecting, so that a test's first `takeCalls()` returns its own
  // requests.
  server.calls.clear();
}

void DataTest::advance(double milliseconds) {
  test::advance(clock, engine.runtime(), milliseconds);
}

std::vector<ScriptedServer::Call> DataTest::takeCalls() {
  advance();
  return std::exchange(server.calls, {});
}

void DataTest::answer(const ScriptedServer::Call& call, std::string_view reply) {
  server.send(response(call.id, reply));
  advance();
}

ScriptedServer::Call DataTest::answer(std::string_view reply) {
  const auto calls = takeCalls();
  EXPECT_EQ(calls.size(), 1);
  // A wrong count is only recorded above, so `at()` is what stops the test when there is no call.
  // With several, the first is answered and the rest are discarded.
  answer(calls.at(0), reply);
  return calls.at(0);
}

ReplyCallback DataTest::keepReply() {
  return [this](const Json& reply) { replies.push_back(reply); };
}

}  // namespace quibbel::test
