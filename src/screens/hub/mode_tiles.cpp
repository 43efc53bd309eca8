/*
 * Draws the hub's band and passes touches on its two tiles to the hub. The constructor lays out
 * the base, the touch areas, the badge and the home button, but no tile art, which comes with the
 * first call of select. A touch does not switch the tiles by itself: it runs the hub's listener,
 * and the look changes when select is called.
 */
#include "screens/hub/mode_tiles.h"

#include "core/audio_manager.h"
#include "ui/effects/mode_buttons.h"
#include "ui/factories.h"
#include "ui/texture_manager.h"

namespace quibbel::hub {
namespace {

// In shares of the screen's width.
constexpr double kHomeX = 1.0 / 12;
constexpr double kTurnBasedX = 0.3;
constexpr double kRealTimeX = 0.7;
constexpr double kTouchShift = 0.01;

/// A tile's art lies this far from its origin.
constexpr Point kArtOffset{10, 0};
constexpr Size kTouchSize{256, 240};
constexpr Point kBadgeOffset{120, -15};

}  // namespace

ModeTiles::ModeTiles(Config& config, gameList& hub, double top, Callback onHome)
    : Component(config, hub), hub_(hub) {
  const Group& parent = hub.gameListGroup();
  const Texture atlas = textures().getTexture("gameSelection");
  // The base must exist before the rest, since spot takes its height from the base's bounds.
  gameDemoBase_ = atlas.newImageRect(
      parent, "gamemodebase",
      {.at = {screenCentre().x, top + atlas.getWidthHeight("gamemodebase").height / 2},
       .w = screenWidth()});
  atlas.newImageRect(parent, "modeswitch", {.at = spot(0.5)});
  // The art has a group of its own, so that select can empty it while the touch areas and the
  // badge stay in the parent.
  tiles_ = newGroup(parent);
  addTouchArea(kRealTimeX, "mainmenu_realTimeBtnPressed", [this] { hub_.realTimeBtnListener(); });
  const DisplayObject turnArea = addTouchArea(kTurnBasedX, "mainmenu_turnBasedBtnPressed", [this] {
    hub_.turnBasedBtnListener({.byTouch = true});
  });
  // On a screen 1000 wide the turn-based area has its middle at 0.31 * 1000 = 310, which puts the
  // badge at 430.
  turnBasedNotification_ = CountBadge(config, parent,
                                      {.sheet = atlas,
                                       .frame = "gamenotification",
                                       .at = turnArea.position() + kBadgeOffset,
                                       .fontSize = 45});
  newButton(config, {.parent = parent,
                     .sheet = atlas,
                     .defaultFrame = "homeup",
                     .overFrame = "homedown",
                     .at = spot(kHomeX),
                     .onPress = hub.onButtonDown(false),
                     .onRelease = std::move(onHome)});
}

DisplayObject ModeTiles::addTouchArea(double share, const std::string& event, Callback action) {
  Shape area = newHitArea(hub_.gameListGroup(), spot(share + kTouchShift), kTouchSize);
  area.onTouch(bound([this, event, action = std::move(action)](const TouchEvent& touch) {
    if (touch.began()) {
      buttonPress(event);
      playSound(AudioManager::ALL_BUTTON);
    }
    if (touch.ended()) action();
    return true;
  }));
  return area;
}

void ModeTiles::select(bool realTime) {
  realTime_ = realTime;
  tiles_.removeChildren();
  config_.ui.open<turnBasedAnim>(
      effectParams{.group = tiles_, .at = spot(kTurnBasedX) - kArtOffset, .playReal = !realTime});
  config_.ui.open<realtimeAnim>(
      effectParams{.group = tiles_, .at = spot(kRealTimeX) - kArtOffset, .playReal = realTime});
  // The badge depends on the side too, so the remembered count is applied again.
  setTurnCount(turnCount_);
}

void ModeTiles::setTurnCount(int count) {
  turnCount_ = count;
  // With 3 turns the badge gets 3 on the real-time side and 0 on the turn-based one, while
  // turnCount_ keeps the 3.
  turnBasedNotification_.setCount(realTime_ ? count : 0);
}

}  // namespace quibbel::hub
