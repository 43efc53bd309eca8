/*
 * Shoots the voice permission screen twice, each time for a new player whose device refuses the
 * microphone, once per platform and with a different initLib argument.
 */
#include "engine/device/recording_device.h"
#include "screens/social/voice/webrtc.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

void shootPermission(Tour& tour, const std::string& name, Platform platform, bool fromParty) {
  test::Player& player = tour.world.addPlayer({.platform = platform});
  tour.world.advance(1000);
  // Set before initLib, so the call already meets the refusal.
  player.device().microphoneAllowed = false;
  player.config().class_.WEBRTC->initLib(fromParty);
  tour.shoot(player, name);
}

}  // namespace

void tourVoice(Tour& tour) {
  shootPermission(tour, "permission_ios", Platform::ios, false);
  shootPermission(tour, "permission_settings", Platform::android, true);
}

}  // namespace quibbel::gallery
