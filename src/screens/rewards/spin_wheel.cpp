/*
 * Runs one spin from the tap to the prize. A tap, or the end of the slide-in when a free spin is
 * waiting, leads through `spin` to an ad if one is owed and then to the server, whose reply is
 * stored in the profile and handed to `onPrize`; the turn, the glow and the congratulation follow
 * on timers. The cover marks a spin under way: `spin` makes it, and it goes in `offerAgain`, after
 * which the player may try again, or when the screen closes.
 */
#include "screens/rewards/spin_wheel.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/firebase.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "net/networker.h"
#include "screens/popups/popupui_class.h"
#include "screens/rewards/ad_manager.h"
#include "screens/rewards/balances.h"
#include "screens/rewards/failure_messages.h"
#include "ui/guarded_wait.h"

namespace quibbel::rewards {
namespace {

constexpr const char* kAdPlace = "dailySpin";

constexpr double kCompactScale = 0.8;
/// From the button's centre to the wheel's rim, and from there to the bottom of the screen.
constexpr double kWheelDrop = 120;
constexpr double kBottomRoom = 205;
constexpr double kSmallestWheel = 0.5;
constexpr double kSlideDistance = 300;
constexpr double kLabelRadius = 200;
constexpr double kNarrowLabelRadius = 196;

/// Each step covers a tenth of what is left, so the wheel slows down; the last runs to its end.
constexpr int kTurnSteps = 60;
constexpr double kTurnStepTime = 100;
constexpr double kTurnTime = 1000;
constexpr int kBlinks = 9;
constexpr double kBlinkTime = 200;
constexpr double kFadeTime = 500;
constexpr double kButtonFadeTime = 300;
constexpr double kStretchTime = 100;
constexpr double kPrizeShownTime = 2000;
constexpr double kOfflineNoticeTime = 2500;

}  // namespace

SpinWheel::SpinWheel(Config& config, spinParams params)
    : Screen(config, params.group),
      params_(std::move(params)),
      atlas_(textures().getTexture("daily_spinner")) {
  const double scale = params_.compact ? kCompactScale : 1;
  group_.setScale(scale);
  addButton();
  // The room for the wheel is worked out in the group's own units, hence the division by its
  // scale. With 695 between the button and the reserved bottom, a compact wheel has 695 / 0.8 -
  // 120 = 748.75 to fill. The image is shrunk to fit but not enlarged, and the shrinking stops at
  // half size even if the room is smaller still.
  const double room = (screenHeight() - kBottomRoom - params_.at.y) / scale - kWheelDrop;
  addWheel(std::clamp(room / atlas_.getWidthHeight("spinbase").height, kSmallestWheel, 1.0));
  slideIn();
}

void SpinWheel::onClose() {
  // The cover hangs on the stage and not in `group_`, so it has to be removed by itself.
  cover_.remove();
  Screen::onClose();
}

void SpinWheel::addButton() {
  button_ = newButton(config_, {.parent = group_,
                                .sheet = atlas_,
                                .defaultFrame = "rewardedadup",
                                .overFrame = "rewardedaddown",
                                .onRelease = bound(&SpinWheel::onButton)});
  const int left = profile().getFreeSpinLeftCount().value_or(0);
  newText(config_, button_.face(),
          {.text = "Daily Spin", .at = {-45, -7}, .fontSize = 55, .maxWidth = 270});
  newText(config_, button_.face(),
          {.text = fmt::format("({} {})", left, translate("left")),
           .at = {192, -4},
           .maxWidth = 180,
           .dontTransalte = true});
}

void SpinWheel::addWheel(double scale) {
  const double radius = atlas_.getWidthHeight("spinbase").height / 2;
  // The centre is lowered by the scaled radius, which keeps the rim equally far from the button at
  // each size.
  wheel_ = newGroup(group_, {0, kWheelDrop + radius * scale});
  wheel_.setScale(scale);
  atlas_.newImageRect(wheel_, "spinbase");
  turning_ = newGroup(wheel_);
  atlas_.newImageRect(turning_, "spinnerwheel");
  for (const WheelPlace& place : kWheelPlaces) addLabel(place);
  // A multiple of 45 puts the middle of a slot under the stopper, not a border between two.
  turning_.setRotation(45 * config_.engine.random().between(1, 8));
  newText(config_, wheel_, {.text = "DAILY\n SPIN", .fontSize = 45, .maxWidth = 150});
  // Added last, so that it lies in front; `blinkGlow` counts on that when it inserts the glow.
  atlas_.newImageRect(wheel_, "stopper", {.at = {0, 24 - radius}});
}

void SpinWheel::addLabel(const WheelPlace& place) {
  // The label sits straight above the centre of a group that is then turned as a whole, which
  // places it without trigonometry: at 90 degrees, "5" lands on the right and leans with its slot.
  const Group spoke = newGroup(turning_);
  spoke.setRotation(place.angle);
  const bool isNumber = Json(place.label).number().has_value();
  const Text label = newText(config_, spoke,
                             {.text = place.label,
                              .at = {0, place.narrow ? -kNarrowLabelRadius : -kLabelRadius},
                              .fontSize = place.narrow ? 26.0 : (isNumber ? 60.0 : 40.0),
                              .maxWidth = place.narrow ? 160.0 : 130.0});
  if (place.narrow) label.setRotation(-90);
}

void SpinWheel::slideIn() {
  group_.setPosition(params_.at + Point{0, kSlideDistance});
  group_.setAlpha(0);
  animate(group_, {.time = 1000,
                   .delay = 100,
                   .y = params_.at.y,
                   .alpha = 1,
                   .easing = Easing::outCubic,
                   .onComplete = [this] {
                     scalingAnimation();
                     // The profile's flag has to agree with `autoSpin`, since without it `spin`
                     // could start an ad that the player has not tapped for.
                     if (params_.autoSpin && profile().getSpinAgain()) spin();
                   }});
}

void SpinWheel::scalingAnimation() {
  animate(button_,
          {.time = 1000, .scale = 1.05, .easing = Easing::continuousLoop, .iterations = 0});
}

void SpinWheel::onButton() {
  if (networker().isConnected()) return spin();
  const Text notice = newText(config_, stage().root(),
                              {.text = "No Internet Connection....",
                               .at = {screenCentre().x, screenHeight() * 0.2},
                               .fontSize = 60,
                               .outline = kInk});
  // The handler captures the notice and not the screen, as the text lies on the stage and not in
  // the wheel's group.
  runtime_.after(kOfflineNoticeTime, [notice] { notice.remove(); });
}

void SpinWheel::spin() {
  // A cover means that a spin is under way, so a second call does nothing.
  if (cover_) return;
  spinnerClass::removeAllInstance(config_);
  button_.setEnabled(false);
  animate(button_, {.time = kButtonFadeTime, .alpha = 0});
  cover_ = newGroup(stage().root());
  newVeil(config_, cover_, kClearVeil);
  // `adWatched_` lives as long as this wheel. The one opened after a prize starts with the flag
  // down, but finds the spin-again flag raised in the profile and so needs no ad either.
  if (profile().getSpinAgain() || config_.isSimulator() || adWatched_) return askForPrize();
  spinner_.show(config_, {.group = cover_});
  config_.class_.AD_MANAGER->watchVideo({.place = kAdPlace,
                                         .onOutcome = bound(&SpinWheel::reportAd),
                                         .onConnected = bound(&SpinWheel::afterAd)});
}

void SpinWheel::reportAd(const AdReport& report) {
  const Json place = Json::object({{"name", "adsShow"}, {"place", kAdPlace}});
  analytics().buttonPress(report.earned() ? "ads_sucessfully_shown" : "error_adshown", place);
  buttonPress(report.earned() ? "suucessfull_ads_shown" : "error_in_ads");
}

void SpinWheel::afterAd(const AdReport& report) {
  spinner_.hide();
  adWatched_ = report.earned();
  if (adWatched_) return askForPrize();
  // Without a full viewing the server is not asked, and the button comes back.
  offerAgain();
  showNoAdsMessage(config_);
}

void SpinWheel::askForPrize() {
  // Without an answer it is unknown whether the server counted the spin, so the balances are
  // fetched afresh.
  const auto onSilence = [this] {
    offerAgain();
    fetchBalances(config_);
  };
  // `store` captures the config and not the wheel, so it does not need this screen to exist. Error
  // replies are passed on to `onPrize` as well.
  database().getDailySpinRewards(waitFor(
      *this,
      {.onReply = bound(&SpinWheel::onPrize),
       .onFailure = bound(onSilence),
       .store = [&config = config_](const Json& reply) { setRewardsToClient(config, reply); },
       .handlesErrors = true}));
}

void SpinWheel::onPrize(const Json& reply) {
  // Errors have to be sorted out first: `SpinPrize::of` would read a reply that names no prize as
  // another spin.
  if (!isErrorReply(reply)) return startSpin(SpinPrize::of(reply));
  if (reply["error"] != Json("no spins left")) {
    offerAgain();
    return showRefusalMessage(config_);
  }
  // The server has counted a spin that this device never heard of.
  profile().setFreeSpinLeftCount(0);
  profile().setClaimedDailySpin(true);
  profile().setSpinAgain(false);
  finish(false);
  showMessage(config_, "You have used all of today's spins.");
}

void SpinWheel::offerAgain() {
  // Removing the cover lets touches through and opens the guard in `spin` again.
  cover_.remove();
  button_.setEnabled(true);
  // The fade-out from `spin` and the pulse may both still be running on the button. They are
  // stopped before the size is reset, or the new pulse would start from somewhere between 1 and
  // 1.05.
  config_.engine.transitions().cancel(button_);
  button_.setScale(1);
  animate(button_, {.time = kButtonFadeTime, .alpha = 1});
  scalingAnimation();
}

void SpinWheel::startSpin(const SpinPrize& prize) {
  // The stop is an absolute angle, so the turn has to start from zero. For the place at 90 degrees
  // it is 3600 + 270 = 3870: the first step covers about 387 degrees, the second about 348, and
  // after 59 steps some 8 are left for the last.
  turning_.setRotation(0);
  const auto turnOn = [this, stop = prize.place.stopRotation()] {
    // The tween of the step before is dropped, so that two never pull at the wheel together.
    config_.engine.transitions().cancel(turning_);
    animate(turning_, {.time = kTurnTime, .rotation = stop});
  };
  every(kTurnStepTime, turnOn, kTurnSteps);
  // 60 steps of 100 ms and the full second of the last tween make 7000 ms.
  after(kTurnSteps * kTurnStepTime + kTurnTime, [this, prize] { blinkGlow(prize); });
}

void SpinWheel::blinkGlow(const SpinPrize& prize) {
  config_.engine.transitions().cancel(turning_);
  // The timer and the last tween end together, so the exact angle is set in case the timer comes
  // first.
  turning_.setRotation(prize.place.stopRotation());
  // Anchored by its bottom at the wheel's centre, the glow reaches up to the slot under the
  // stopper and needs no rotation.
  const Image glow = atlas_.newImageRect(wheel_, prize.place.narrow ? "prizeglow2" : "prizeglow",
                                         {.anchor = kAnchorBottom});
  // Under the stopper, which is in front.
  wheel_.insert(wheel_.numChildren() - 2, glow);
  // Eight switches, an even number, leave the glow visible: the last comes at 1600 ms and the fade
  // starts at 1800.
  every(
      kBlinkTime, [glow] { glow.setVisible(!glow.isVisible()); }, kBlinks - 1);
  after(kBlinks * kBlinkTime, [this, prize] {
    // The congratulation lies in the cover, outside the fading group, so it is not dimmed with the
    // wheel.
    animate(group_, {.time = kFadeTime, .alpha = 0});
    congratsAfterSpin(prize);
  });
}

void SpinWheel::congratsAfterSpin(const SpinPrize& prize) {
  const Point centre = screenCentre();
  const Group overlay = newGroup(cover_);
  newVeil(config_, overlay, 0.94);
  newText(config_, overlay,
          {.text = "Congratulations!",
           .at = centre - Point{0, 450},
           .fontSize = 100,
           .color = kSun,
           .maxWidth = screenWidth() - 120});
  createText(config_, overlay, "you got", centre - Point{0, 325}, 50);
  atlas_.newImageRect(overlay, "prizeshine", {.at = centre, .scale = 1.7});
  // Without a picture the value moves from 320 below the centre to the centre itself.
  const Image picture = addPrizePicture(overlay, prize);
  newText(config_, overlay,
          {.text = prize.value,
           .at = centre + Point{0, picture ? 320.0 : 0},
           .fontSize = 100,
           .outline = kInk});

  overlay.setAlpha(0);
  animate(overlay, {.time = kFadeTime, .alpha = 1});
  animate(picture, {.time = 2 * kStretchTime,
                    .delay = kFadeTime,
                    .xScale = 1.5,
                    .yScale = 1.2,
                    .easing = Easing::continuousLoop});
  // The overlay stays for 500 + 200 + 2000 = 2700 ms, counted from the start of its fade-in.
  after(kFadeTime + 2 * kStretchTime + kPrizeShownTime,
        [this, again = prize.isSpinAgain()] { finish(again); });
}

Image SpinWheel::addPrizePicture(const Group& overlay, const SpinPrize& prize) {
  // An avatar without an item id is looked up in the wheel's own atlas further down, like the
  // other prizes.
  if (prize.name == "avatar" && !prize.itemId.empty()) {
    return textures().getTexture("avathar").newImageRect(
        overlay, catalogue().getAvatarFrame(prize.itemId),
        {.at = screenCentre(), .w = 280, .h = 280});
  }
  const std::string frame = prize.name == "powerUps" ? "heart" : prize.name;
  if (!atlas_.getFrameIndex(frame)) return {};
  return atlas_.newImageRect(overlay, frame, {.at = screenCentre()});
}

void SpinWheel::finish(bool spinAgain) {
  close();
  // When another spin is won, the callback is handed to the next wheel instead of being run, so it
  // waits until a spin ends with something else.
  if (!spinAgain) return callIfSet(params_.cb);
  config_.ui.open<SpinWheel>(
      spinParams{.group = params_.group, .at = params_.at, .cb = params_.cb, .autoSpin = true});
}

}  // namespace quibbel::rewards
