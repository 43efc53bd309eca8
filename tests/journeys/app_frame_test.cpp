// The app-wide listeners: push notifications, the error handler and the developer's overlay.
#include <stdexcept>

#include "core/scene_names.h"
#include "data/profile_manager.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "net/networker.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using AppFrame = Journey;
using Kind = NotificationEvent::Kind;

// Throws from a dispatched task, so the error reaches the runtime's handling of unhandled errors
// and not the test's own call. The line break and tab in the text are there for the overlay test,
// which expects them folded into one space.
void breakSomething(Player& player) {
  player.expectsErrors = true;
  player.engine().runtime().dispatch([] { throw std::runtime_error("broken\n\tpipe"); });
}

TEST_F(AppFrame, AnUnhandledErrorStartsOverButNotFromTheLoadingScene) {
  Player& player = world.addPlayer();
  const std::string uid = player.uid();
  breakSomething(player);
  EXPECT_EQ(player.scene(), LOADING_SCENE);
  EXPECT_FALSE(player.config().class_.NETWORKER->isConnected());

  // The scene is held for comparison: were the loading scene started over by the second error, a
  // different scene object would stand in its place.
  const auto loading = player.engine().scenes().scene(LOADING_SCENE);
  breakSomething(player);
  EXPECT_EQ(player.engine().scenes().scene(LOADING_SCENE), loading);
  player.waitForMainMenu();
  EXPECT_EQ(player.uid(), uid);
  EXPECT_THAT(player.device().alerts, testing::IsEmpty());
}

TEST_F(AppFrame, ADeveloperSeesTheOverlayAndEachError) {
  // A bare device and not a finished player, because the developer setting has to be in place
  // before the launch.
  Player& player = world.addDevice();
  player.settings.developer = true;
  player.launch();
  world.advance(500);
  EXPECT_TRUE(player.seesPart("FPS : "));
  breakSomething(player);
  ASSERT_EQ(player.device().alerts.size(), 1U);
  EXPECT_THAT(player.device().alerts[0].message, testing::StartsWith("broken pipe "));
}

TEST_F(AppFrame, OnlyANewPushTokenIsStoredAndSent) {
  Player& player = world.addPlayer();
  // Gives the token still waiting 2.2 seconds after the event, then checks that two more seconds
  // clear it. An empty result therefore means that the event left nothing to send.
  const auto pendingAfter = [&](const NotificationEvent& event) {
    player.device().deliver(event);
    world.advance(2200);
    std::string pending = player.config().tokenToAdd;
    world.advance(2000);
    EXPECT_EQ(player.config().tokenToAdd, "") << "the server's reply clears it";
    return pending;
  };
  EXPECT_EQ(pendingAfter({.kind = Kind::registration, .token = "abc"}), "abc");
  EXPECT_EQ(pendingAfter({.kind = Kind::registration, .token = "abc"}), "");
  // A refused registration brings no token, and the stored "abc" has to survive it.
  EXPECT_EQ(pendingAfter({.kind = Kind::registration, .error = "refused"}), "");
  EXPECT_EQ(player.profile().getNotificationToken(), "abc");
}

TEST_F(AppFrame, TheNotificationThatStartsTheAppIsRecordedOnceTheServicesExist) {
  Player& player = world.addDevice();
  player.launch([&](Config&) { player.device().launchedFrom = {{.msgType = "fr"}}; });
  world.advance(2200);
  EXPECT_EQ(player.profile().getClickedPushNotification(), "fr");
}

TEST_F(AppFrame, IosRemembersOnlyANotificationThatWasOpened) {
  Player& player = world.addPlayer({.platform = Platform::ios});
  player.device().deliver({.msgType = "fr", .inactive = true});
  // This one lacks the inactive flag, so it must not take the place of the "fr" recorded before
  // it.
  player.device().deliver({.msgType = "m"});
  world.advance(2200);
  EXPECT_EQ(player.profile().getClickedPushNotification(), "fr");
}

}  // namespace
}  // namespace quibbel::test
