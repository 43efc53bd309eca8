/*
 * Trades a watched ad for a hint: watch locks the button and starts the ad, onAdOver asks the
 * server for the hint or apologises, and the reply leads to a congratulation whose dismissal
 * grants it. Failures end in resume, which undoes what watch did to the button and the keyboard.
 * The round's hints object builds the request and applies the reply.
 */
#include "screens/turns/ad_hint.h"

#include "core/firebase.h"
#include "data/profile_manager.h"
#include "data/replies.h"
#include "engine/scene/shape.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/hints.h"
#include "screens/game/round.h"
#include "screens/popups/popupui_class.h"
#include "screens/rewards/ad_manager.h"
#include "ui/guarded_wait.h"

namespace quibbel::turns {
namespace {

constexpr double kLineWidth = 860;
constexpr const char* kPlace = "turnbased_hint";
constexpr double kPauseBeforeHint = 1000;

}  // namespace

AdHint::AdHint(Config& config, game::Round& round, const Group& layer)
    : Component(config, round), round_(round), layer_(layer) {}

void AdHint::watch() {
  round_.hints().button().setEnabled(false);
  config_.dismissKeyboard();
  analytics().buttonPress("reward_add_btn", Json::object({{"place", kPlace}}));
  // The two callbacks share the ad's result but not its consequences: report only logs it, while
  // onAdOver decides whether there is a hint.
  config_.class_.AD_MANAGER->watchVideo({.place = kPlace,
                                         .onOutcome = bound(&AdHint::report),
                                         .onConnected = bound(&AdHint::onAdOver)});
}

/// The simulator has no ads, and gives the hint all the same.
void AdHint::onAdOver(const AdReport& ad) {
  ad.earned() || config_.isSimulator() ? requestHint() : apologise();
}

void AdHint::report(const AdReport& ad) {
  analytics().buttonPress(ad.earned() ? "ads_sucessfully_shown" : "error_adshown",
                          Json::object({{"name", "adsShow"}, {"place", kPlace}}));
  buttonPress(ad.earned() ? "suucessfull_ads_shown" : "error_in_ads");
}

void AdHint::requestHint() {
  // Counted before the request is sent, so an ad counts even when the hint then fails to arrive.
  profile().setAdsShownCount();
  networker().request(routes::hint, round_.hints().nextRequest().set("turnAdHint", true),
                      waitFor(*this, {.onReply = bound(&AdHint::onReply),
                                      .onFailure = bound(&AdHint::resume),
                                      .indicator = {.group = layer_, .scale = 1.2}}));
}

void AdHint::onReply(const Json& reply) {
  // A reply that names no letter still grants the hint: it just reveals no tile.
  if (!isNotEnoughReply(reply)) return congratulate(reply);
  showMessage(config_, "Something went wrong. Please try again.", bound(&AdHint::resume));
}

void AdHint::congratulate(const Json& reply) {
  const Group cover = newGroup(layer_);
  // The hint waits for a touch on the veil. `cover` and `reply` are captured by value, because the
  // reference given to congratulate need not last until then.
  newVeil(config_, cover, 0.7).onTouchEnded(bound([this, cover, reply] {
    cover.remove();
    // The cover goes first and the hint follows 1000 ms later, so that the change happens in plain
    // view.
    after(kPauseBeforeHint, [this, reply] {
      round_.hints().grant(reply);
      if (!round_.setup().nonLatin) resume();
    });
  }));
  // The lines are translated before they get here, as "1 " is joined to a translated word; hence
  // the text must not be translated again. `y` counts down from the middle of the screen.
  const auto addLine = [&](const std::string& text, double y, double fontSize, Color color) {
    newText(config_, cover,
            {.text = text,
             .at = screenCentre() + Point{0, y},
             .fontSize = fontSize,
             .color = color,
             .maxWidth = kLineWidth,
             .dontTransalte = true});
  };
  addLine(translate("Congratulations!"), 0, 100, kSun);
  addLine(translate("you got"), 130, 60, kWhite);
  addLine("1 " + translate("Hint"), 260, 100, kSun);
}

void AdHint::apologise() {
  popupuiClass::replace(config_)->okpopup(
      {.headLinetext = "",
       .text = "Sorry, no ads are available right now. Please try again after some time.",
       .FontSize_text = 60,
       .okFun = bound(&AdHint::resume),
       .msgg = translate("disconnected")});
}

void AdHint::resume() {
  round_.hints().button().setEnabled(true);
  round_.focusKeyboard();
}

}  // namespace quibbel::turns
