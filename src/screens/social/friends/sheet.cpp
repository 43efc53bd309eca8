/*
 * Draws the grounds on which the social screens are laid out, with frames from the "friends"
 * atlas. addSheet works out a title bar and a body from the stage, the banner and the tabs, and
 * hands both rectangles back so that the caller can place its content in them; addWell narrows
 * such a rectangle once more. The share strip measures its own frame and sets its text and button
 * from the edges. Nothing is remembered between calls, so what is drawn later lies in front and
 * the order of the calls decides what covers what.
 */
#include "screens/social/friends/sheet.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "screens/menu/entry.h"
#include "screens/popups/share.h"
#include "ui/factories.h"

namespace quibbel::social {
namespace {

constexpr double kTopGap = 30;
constexpr double kNotchGap = 130;
constexpr double kVeilAlpha = 0.7;
constexpr double kStripInset = 30;

Texture atlasOf(Config& config) { return config.libs.TEXTURE_MANAGER->getTexture("friends"); }

void addStretched(Config& config, const Group& parent, std::string_view frame, const Rect& area) {
  atlasOf(config).newImageRect(parent, frame,
                               {.at = area.centre(), .w = area.width, .h = area.height});
}

}  // namespace

void addTypingVeil(Config& config, const Group& parent, double alpha) {
  newVeil(config, parent, alpha).onTouchEnded([&config] { config.dismissKeyboard(); });
}

Sheet addSheet(Config& config, const Group& parent, const DisplayObject& tab,
               std::string_view barFrame) {
  const Stage& stage = config.engine.stage();
  addTypingVeil(config, parent, kVeilAlpha);
  // The bar starts at the notch gap on tall iOS devices and near the top edge elsewhere. A banner
  // can only push it further down: one that ends at 200 gives 200 + 15 = 215, while one that ends
  // at 60 leaves a notch gap of 130 as it is.
  double top = config.isTallIOS() ? kNotchGap : kTopGap;
  if (const auto menu = entry::getInstance(config)) {
    // The veil has just been laid over the whole parent, so the banner and the menu's buttons have
    // to be raised after it, not before.
    menu->bar().adBarGroup.toFront();
    menu->btnGroup.toFront();
    if (!config.class_.PROFILE_MANAGER->getRemoveAdd()) {
      top = std::max(top, menu->bar().adSpace.contentBounds().bottom() + kTopGap / 2);
    }
  }

  // The bar keeps the size of its frame and is centred across the stage. A Rect starts at its left
  // edge, hence half the width is taken off the centre: 540 with a frame 1000 wide gives 40.
  const Size barSize = atlasOf(config).getWidthHeight(barFrame);
  const Rect bar{stage.centre().x - barSize.width / 2, top, barSize.width, barSize.height};
  // The frame goes on behind the tabs, so that nothing shows through their gaps.
  addStretched(config, parent, "defaultframe", {bar.x, top, bar.width, stage.height() - top});
  // The sheet begins at the bar's top, not at its bottom, so the bar must be drawn second to lie
  // on it.
  addStretched(config, parent, barFrame, bar);
  // Without a tab the body reaches down to the stage's lower edge, as the sheet's frame does in
  // either case.
  const double bottom = tab ? tab.contentBounds().top() : stage.height();
  return {bar, {bar.x, bar.bottom(), bar.width, bottom - bar.bottom()}};
}

Rect addWell(Config& config, const Group& parent, std::string_view frame, const Rect& area) {
  const Rect well = area.grown(-kWellMargin);
  addStretched(config, parent, frame, well);
  return well;
}

DisplayObject addShareButton(Component& screen, const Group& parent, Point at, std::string event) {
  // The callbacks below capture through this reference, and so refer to the screen's Config
  // itself, not to a local that ends with this function.
  Config& config = screen.config();
  return newButton(config, {.parent = parent,
                            .sheet = atlasOf(config),
                            .defaultFrame = "Sharelinkup",
                            .overFrame = "Sharelinkdown",
                            .at = at,
                            .txt = "Share Link",
                            .txtFontSize = 50,
                            .onPress = screen.bound([&config] {
                              config.libs.AUDIO_MANAGER->playSound(AudioManager::ALL_BUTTON);
                            }),
                            .onRelease = screen.bound([&config, event = std::move(event)] {
                              config.class_.FIREBASE_ANALYTICS->buttonPress(event);
                              shareFunc(config);
                            })});
}

void addShareStrip(Component& screen, const Group& parent, Point at, const std::string& text,
                   std::string event) {
  Config& config = screen.config();
  const Rect strip = atlasOf(config).newImageRect(parent, "sharelinkbase", {.at = at}).bounds();
  newText(config, parent,
          {.text = text,
           .at = {strip.left() + kStripInset, at.y - 4},
           .fontSize = 43,
           .color = kInk,
           .width = strip.width * 0.6,
           .anchor = kAnchorLeft,
           .maxHeight = strip.height - kStripInset});
  // The button is placed by its middle, so half its width comes off along with the inset. With the
  // strip's right edge at 1000 and a button 300 wide, the middle is at 820 and the button ends at
  // 970.
  const double buttonWidth = atlasOf(config).getWidthHeight("Sharelinkup").width;
  addShareButton(screen, parent, {strip.right() - kStripInset - buttonWidth / 2, at.y - 2},
                 std::move(event));
}

}  // namespace quibbel::social
