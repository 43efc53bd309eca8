/*
 * Fills the given area with a sentence, a button below its middle and a hand that rocks beside the
 * button. Whether the player is logged in is read once, in the constructor, and picks the
 * sentence, its font size and the button: one runs the caller's onAddMore, the other opens the
 * login pop-up. A login therefore shows only in a Hint built afterwards.
 */
#include "screens/social/party/hint.h"

#include "data/profile_manager.h"
#include "screens/menu/account/login_class.h"
#include "screens/social/party/member_slots.h"
#include "ui/factories.h"

namespace quibbel::party {
namespace {

constexpr double kTextRise = 96;
constexpr double kButtonDrop = 70;
constexpr Point kHandOffset{50, 20};
constexpr double kHandAngle = -70;

constexpr double kFirstPause = 1000;
constexpr double kPause = 750;
constexpr double kSwingTime = 200;
constexpr double kSwing = 25;

}  // namespace

Hint::Hint(Config& config, const Group& parent, Rect area, Callback onAddMore)
    : Screen(config, parent) {
  const bool isRegistered = profile().isLoggedinUser();
  newText(config_, group_,
          {.text = isRegistered
                       ? "You need players to start party game.Click invite button to add player"
                       : "Please login to Play with your friends",
           .at = area.centre() - Point{0, kTextRise},
           .fontSize = isRegistered ? 45.0 : 55.0,
           .width = area.width - 100,
           .maxHeight = 130});
  const Point at = area.centre() + Point{0, kButtonDrop};
  const DisplayObject button = isRegistered
                                   ? newAddMoreButton(config_, group_, at, std::move(onAddMore))
                                   : addLoginButton(at);
  // The hand hangs on the button's right edge, so the button must exist and have its width first.
  // A button 400 wide puts the hand 200 + 50 to the right of the button's middle.
  const Image hand = textures().getTexture("friends").newImageRect(
      group_, "hand", {.at = at + Point{button.width() / 2, 0} + kHandOffset, .scale = 0.85});
  hand.setRotation(kHandAngle);
  rock(hand, kFirstPause);
}

DisplayObject Hint::addLoginButton(Point at) {
  return newButton(config_,
                   {.parent = group_,
                    .sheet = textures().getTexture("friends"),
                    .defaultFrame = "loginup",
                    .overFrame = "logindown",
                    .at = at,
                    .txt = "Login/Sign-up",
                    .txtFontSize = 60,
                    .onRelease = bound([this] { loginClass::create(config_)->loginPoPUp(); })});
}

// One run swings the hand from -70 to -45 degrees and back, which is why it takes twice the swing
// time. It ends at the angle it began with, so the next run, started on completion, joins without
// a jump. Only the delay differs: the longer first pause, then the shorter one for each repeat.
void Hint::rock(const DisplayObject& hand, double delay) {
  animate(hand, {.time = 2 * kSwingTime,
                 .delay = delay,
                 .rotation = kHandAngle + kSwing,
                 .easing = Easing::continuousLoop,
                 .onComplete = [this, hand] { rock(hand, kPause); }});
}

}  // namespace quibbel::party
