/*
 * Offers free hints in return for a video ad, then lets the caller go on through onDone.
 * get5FreeHintsPopup checks the remote rule, clears an earlier offer and opens a FreeHintsOffer.
 * Declining leads straight to proceed; watching leads to grant if the reward was earned, and
 * otherwise back to the offer with an apology. The component and its picture can end at different
 * times, and phase_ decides what the loss of the picture means.
 */
#include "screens/popups/free_hints_offer.h"

#include <utility>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "engine/scene/stage.h"
#include "screens/hub/lobby_class.h"
#include "screens/hub/lobby_seat.h"
#include "screens/popups/popupui_class.h"
#include "screens/rewards/ad_manager.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/texture_manager.h"

namespace quibbel {
namespace {

constexpr int kFreeHints = 5;
constexpr const char* kAdPlace = "lobby_free_hints";

constexpr Size kPanelSize{900, 960};
// The icon lands on the seat at scale 1, so it is made as large as the badge there.
constexpr double kIconSize = hub::LobbySeat::kHintsBadgeSize;
// From the middle of the screen.
constexpr Point kPictureAt{0, -280};
constexpr Point kIconAt = kPictureAt + Point{0, 40};
constexpr Point kTextAt{0, -40};
constexpr Point kAdButtonAt{0, 160};
constexpr Point kContinueAt{0, 335};
/// Where the icon flies when there is no seat to fly to.
constexpr Point kAimlessFlight{-115, -105};

constexpr double kPulseTime = 1000;
constexpr double kFadeTime = 300;
constexpr double kFlightTime = 200;
constexpr double kHoldTime = 1000;
constexpr double kRestTime = 500;

/// Outlives its picture while an ad is under way, since a reconnection takes the picture away and
/// the hints are owed all the same.
class FreeHintsOffer : public Component {
 public:
  FreeHintsOffer(Config& config, popupuiClass& popup, Callback onDone)
      : Component(config), freeHintsGroup_(newGroup(stage().root())), onDone_(std::move(onDone)) {
    popup.setFreeHintsGroup(freeHintsGroup_);
    // Hears of the removal whoever causes it: the offer itself, the pop-up that holds the group,
    // or a later offer.
    freeHintsGroup_.onRemoved(bound(&FreeHintsOffer::onPictureGone));
    addPanel();
    watchAddBtn_ =
        addButton("getfreehint", "Get Free hints", kAdButtonAt, &FreeHintsOffer::watchAd);
    scalingAnimation(watchAddBtn_);
    addButton("continuenohints", "Continue without hints", kContinueAt, &FreeHintsOffer::decline);
    // A child of the whole group and not of panel_, so that it stays visible while the panel fades
    // out.
    icon_ =
        lobbyArt().newImageRect(freeHintsGroup_, "freehint",
                                {.at = screenCentre() + kIconAt, .w = kIconSize, .h = kIconSize});
    icon_.setAlpha(0);
  }

  void destroyFreeHintsGroup() const { freeHintsGroup_.remove(); }

 private:
  // While offered, losing the picture ends the component. While adRunning, the component waits for
  // the ad's outcome with or without a picture. While granting, the hints are already stored and
  // only the ending is left.
  enum class Phase { offered, adRunning, granting };

  Texture lobbyArt() const { return textures().getTexture("lobby"); }

  void addPanel() {
    panel_ = newGroup(freeHintsGroup_);
    newVeil(config_, panel_, 0.4);
    textures().getTexture("popups").newImageRect(
        panel_, "popupbase", {.at = screenCentre(), .w = kPanelSize.width, .h = kPanelSize.height});
    lobbyArt().newImageRect(panel_, "hintbig", {.at = screenCentre() + kPictureAt});
    newText(config_, panel_,
            {.text = "Start the game with 5 free hints",
             .at = screenCentre() + kTextAt,
             .fontSize = 65,
             .color = kInk,
             .width = kPanelSize.width * 0.9,
             .maxHeight = 190});
  }

  Button addButton(const std::string& art, const std::string& label, Point at,
                   void (FreeHintsOffer::*action)()) {
    return newButton(config_, {.parent = panel_,
                               .sheet = lobbyArt(),
                               .defaultFrame = art + "up",
                               .overFrame = art + "down",
                               .at = screenCentre() + at,
                               .txt = label,
                               .txtFontSize = 60,
                               // The ad button has an icon at its left end.
                               .txtX = action == &FreeHintsOffer::watchAd ? 50.0 : 0,
                               .onPress = clickSound(AudioManager::CLOSE_BTN),
                               .onRelease = bound(action)});
  }

  void scalingAnimation(const DisplayObject& object) {
    animate(object,
            {.time = kPulseTime, .scale = 1.05, .easing = Easing::continuousLoop, .iterations = 0});
  }

  void decline() {
    buttonPress("cont_without_ad_btn");
    proceed();
  }

  void proceed() {
    // Taken out before the picture is removed, since the removal calls onPictureGone, which may
    // close this component. The exchange also leaves onDone_ empty, so a second pass runs nothing.
    const Callback onDone = std::exchange(onDone_, {});
    freeHintsGroup_.remove();
    callIfSet(onDone);
  }

  void onPictureGone() {
    if (phase_ == Phase::offered) close();
    // The grant cannot be shown any more, but must not end inside another's closing.
    if (phase_ == Phase::granting) after(0, &FreeHintsOffer::finishGrant);
  }

  void watchAd() {
    // Set before the ad starts, so that a picture lost during it does not close the component. The
    // disabled button keeps a second ad from being asked for.
    phase_ = Phase::adRunning;
    watchAddBtn_.setEnabled(false);
    analytics().buttonPress("reward_add_btn", Json::object({{"place", kAdPlace}}));
    const auto report = [this](const AdReport& outcome) {
      analytics().buttonPress(outcome.earned() ? "reward_add_shown" : "reward_add_error",
                              Json::object({{"name", "adsShow"}, {"place", kAdPlace}}));
    };
    const auto goOn = [this](const AdReport& outcome) {
      outcome.earned() ? grant() : reportNoAd();
    };
    // The outcome callback only feeds the analytics; the step that grants the hints or returns to
    // the offer hangs on onConnected.
    config_.class_.AD_MANAGER->watchVideo(
        {.place = kAdPlace, .onOutcome = bound(report), .onConnected = bound(goOn)});
  }

  void grant() {
    phase_ = Phase::granting;
    watchAddBtn_.remove();
    // Stored before any animation, so that the hints do not depend on the picture lasting to the
    // end.
    profile().setTempHints(kFreeHints);
    // The picture went during the ad, so there is nothing to animate.
    if (!freeHintsGroup_) return finishGrant();
    const auto lobby = lobbyClass::getinstance(config_);
    const Point target = lobby ? lobby->freeHintsSpot() : icon_.position() + kAimlessFlight;
    animate(panel_, {.time = kFadeTime, .alpha = 0});
    // Counted from the grant, the panel fades until 300, the icon grows until 500 and holds until
    // 1500, flies until 1700, and finishGrant runs at 2200.
    animate(icon_, {.time = kFlightTime, .delay = kFadeTime, .alpha = 1, .scale = 4.5});
    animate(icon_, {.time = kFlightTime,
                    .delay = kFadeTime + kFlightTime + kHoldTime,
                    .x = target.x,
                    .y = target.y,
                    .scale = 1,
                    .onComplete = [this] { after(kRestTime, &FreeHintsOffer::finishGrant); }});
  }

  void finishGrant() {
    // Set before proceed runs onDone_, so that whatever starts there already finds the flag.
    profile().setShowFreeHints(true);
    close();
    proceed();
  }

  /// The offer stays beneath the message. It is tied to whichever pop-up is current, so that the
  /// back key and a reconnection can still take it away.
  void reportNoAd() {
    // From here on, losing the picture closes the offer again.
    phase_ = Phase::offered;
    // A removal during the ad left the component open, so it is closed now.
    if (!freeHintsGroup_) close();
    // Whoever has gone on without hints meanwhile needs no apology.
    if (!onDone_) return;
    watchAddBtn_.setEnabled(true);
    if (const auto current = popupuiClass::getInstance(config_)) current->destroy(true);
    const auto box = popupuiClass::new_(config_);
    box->setFreeHintsGroup(freeHintsGroup_);
    // Captures the config, the box and the group's handle but not this, so it can run without the
    // offer component.
    const auto returnToOffer = [&config = config_, box = box.get(), offer = freeHintsGroup_] {
      box->destroy(true);
      popupuiClass::new_(config)->setFreeHintsGroup(offer);
    };
    // The box does not close itself on okay, because returnToOffer destroys it and hands the offer
    // to a new pop-up.
    box->okpopup(
        {.headLinetext = "",
         .text = "Sorry, no ads are available right now. Please try again after some time.",
         .FontSize_text = 60,
         .okFun = box->bound(returnToOffer),
         .closes = false,
         .msgg = translate("disconnected")});
  }

  Group freeHintsGroup_;
  Group panel_;
  Image icon_;
  Button watchAddBtn_;
  Callback onDone_;
  Phase phase_ = Phase::offered;
};

}  // namespace

void get5FreeHintsPopup(popupuiClass& popup, const std::string& place, Callback onDone) {
  Config& config = popup.config();
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  // With the rule off, the caller goes on at once and the temporary hints are left untouched.
  if (!profile.getHintsRealTimeRewardAd()) return callIfSet(onDone);
  // Clears hints from an earlier offer, so that declining starts the game with none; a grant sets
  // them to 5.
  profile.setTempHints(0);
  config.class_.FIREBASE_ANALYTICS->buttonPress("5_free_hints_popup",
                                                Json::object({{"place", place}}));
  // Closes an earlier offer that is still waiting, while one whose ad is running loses only its
  // picture.
  if (const auto earlier = config.ui.instance<FreeHintsOffer>()) earlier->destroyFreeHintsGroup();
  config.ui.open<FreeHintsOffer>(popup, std::move(onDone));
}

}  // namespace quibbel
