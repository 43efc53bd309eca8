// The data services on a real networker, with a server and upper layers that the test plays.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/config.h"
#include "core/settings.h"
#include "data/data_host.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "tests/net/scripted_server.h"

namespace quibbel::test {

inline Json json(std::string_view text) { return Json::parse(text).value(); }

/// Notes what it is asked to do.
struct RecordingDataHost : DataHost {
  bool isInLoadingScene() const override { return inLoadingScene; }
  void restartAtLoadingScene() override { events.emplace_back("restart"); }
  void closePublicChat() override { events.emplace_back("close chat"); }
  void redrawUnreadBadges() override { events.emplace_back("badges"); }
  void rebuildTurnList() override { events.emplace_back("turn list"); }
  Callback showNotice(std::string_view text) override;
  void showMessage(std::string_view text) override { events.emplace_back(text); }
  DisplayObject newAtlasImage(const Group& parent, std::string_view atlas,
                              std::string_view frame) override;

  bool inLoadingScene = false;
  std::vector<std::string> events;
};

/// Starts connected, as the guest "G1" with the key "key".
class DataTest : public testing::Test {
 public:
  DataTest();
  ~DataTest() override;

 protected:
  void connect();
  void advance(double milliseconds = 20);
  /// The requests that have reached the server since this was last asked.
  std::vector<ScriptedServer::Call> takeCalls();
  void answer(const ScriptedServer::Call& call, std::string_view reply);
  /// Answers the one new request, and returns it.
  ScriptedServer::Call answer(std::string_view reply);
  /// A callback that adds to `replies`.
  ReplyCallback keepReply();

  ProfileManager& profile() { return *config.class_.PROFILE_MANAGER; }
  dbDealer& database() { return *config.class_.DATABASE_HANDLER; }
  unlockManager& catalogue() { return *config.class_.UNLOCK_MANAGER; }

  VirtualClock clock;
  Engine engine{{.clock = clock}};
  std::shared_ptr<MemoryNetwork> network = std::make_shared<MemoryNetwork>(engine.runtime());
  ScriptedServer server{*network};
  Settings settings;
  Config config{engine, settings};
  std::shared_ptr<RecordingDataHost> host = std::make_shared<RecordingDataHost>();
  std::vector<Json> replies;
};

}  // namespace quibbel::test
