/*
 * Builds the button from the hub's atlas and lays a masked group over it, in which a strip of
 * light moves from left to right for as long as its image lives. The press and the gated release
 * go through the hub.
 */
#include "screens/hub/quick_game_button.h"

#include "engine/engine.h"
#include "ui/factories.h"
#include "ui/texture_manager.h"

namespace quibbel::hub {
namespace {

constexpr Point kShineAt{0, -20};
constexpr double kShinePause = 2000;
constexpr double kShineTime = 1000;

/// Ends with the image, since a transition without a target never completes.
void sweep(Transitions& transitions, const Image& shine, double reach) {
  // Each round starts again at the left, waits 2000 ms and crosses in 1000 ms, so a sweep begins
  // every three seconds.
  shine.setX(-reach);
  transitions.to(
      shine, {.time = kShineTime,
              .delay = kShinePause,
              .x = reach,
              .onComplete = [&transitions, shine, reach] { sweep(transitions, shine, reach); }});
}

}  // namespace

void addQuickGameButton(gameList& hub, const QuickGameButtonParams& params) {
  Config& config = hub.config();
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("gameSelection");
  hub.quickGameBtn = newButton(config, {.parent = params.parent,
                                        .sheet = atlas,
                                        .defaultFrame = "quickgameup",
                                        .overFrame = "quickgamedown",
                                        .at = params.at,
                                        .txt = "Quick Game",
                                        .txtFontSize = params.fontSize,
                                        .onPress = hub.onButtonDown(false),
                                        .onRelease = hub.gated(params.onRelease)});
  const Size size = hub.quickGameBtn.frameSize();
  // The window shares the button's middle, so the shine's x counts from there: a button 700 wide
  // gives a reach of 500, and the strip runs from -500 to 500.
  const Group window = newGroup(params.parent, params.at);
  window.setMask(fittedMask(config, "images/mask/quickgamemask.jpg", size));
  sweep(config.engine.transitions(), atlas.newImageRect(window, "quickgameshine", {.at = kShineAt}),
        size.width / 1.4);
}

}  // namespace quibbel::hub
