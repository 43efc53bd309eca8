/*
 * Decides whether an ad may run, shows it through the wrapper under a busy veil, and reports the
 * outcome to the caller. customInit() has to come first, since without a wrapper the requests are
 * answered as not shown. Interstitials pass through the profile's gate, while reward videos do
 * not. The profile's FaceNGmailIsLive flag is raised around an ad and has to be lowered before the
 * connection is restored, so the answer handlers lower it before they call on. The current place
 * is shared state that the analytics read when an event is sent.
 */
#include "screens/rewards/ad_manager.h"

#include <exception>

#include "core/firebase.h"
#include "core/logger.h"
#include "core/tutti.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "ui/busy_veil.h"

namespace quibbel {
namespace {

constexpr const char* kTurnBasedPlace = "turnbased";
constexpr double kVeilTimeout = 20000;
constexpr double kReconnectAfterInterstitial = 1500;
constexpr double kReconnectAfterVideo = 1000;

constexpr double kVeilAlpha = 0.8;
constexpr double kCaptionSize = 70;

}  // namespace

// `isGameScreenOpen` must hold a function, because canShowInterstitial() calls it without a check.
AdManager::AdManager(Config& config, std::function<bool()> isGameScreenOpen)
    : Component(config), isGameScreenOpen_(std::move(isGameScreenOpen)) {}

// May be called again until a start has succeeded. If the wrapper throws, the pointer is cleared
// and later requests report that no ad was shown.
void AdManager::customInit() {
  if (ready_) return;
  try {
    wrapper_ = &*config_.class_.APP_TUTTI;
    // A later negative answer does not undo an earlier success. The show methods test `wrapper_`,
    // not `ready_`, so they do not wait for this answer.
    wrapper_->init(bound([this](bool started) { ready_ = ready_ || started; }));
  } catch (const std::exception& error) {
    wrapper_ = nullptr;
    log(error.what());
  }
}

bool AdManager::isGateOpen(const std::string& place) const {
  if (place != kTurnBasedPlace) return profile().canShowAds();
  const int frequency = profile().getFrequentlyTurnBasedAdsShown();
  // The flow count must be exactly 1, and the drawing count a multiple of the frequency: with a
  // frequency of 3 the gate opens at 3, 6 and 9, and also at 0. Zero is ruled out before the
  // remainder is taken, as dividing by it is undefined.
  return profile().getCanShowTurnbasedAds() && profile().getTurnBasedFlowCount() == 1 &&
         frequency != 0 && profile().getTurnBasedDrawingCount() % frequency == 0;
}

// A refusal calls back at once and changes neither the place nor the flags. After a shown ad
// FaceNGmailIsLive is still raised, and lowering it is left to the callback; after a failure
// fail() has already done so.
void AdManager::showInterstitial(AdCallback callback, const std::string& place) {
  if (profile().getNOAds() || !wrapper_ || !isGateOpen(place)) {
    return callIfSet(callback, AdReport{.notShown = true});
  }
  // Set before the parameters are built, because showParams() reads it.
  place_ = place;
  pauseAd();
  profile().setFaceNGmailIsLive(true);
  profile().setIsAdShowing(true);
  analytics().buttonPress("before_interstitial_show", showParams());
  wrapper_->showInterstitial(underVeil([this, callback](bool shown) {
    if (!shown) return fail(callback, "errInterAdFail");
    analytics().buttonPress("interstitialShown", showParams());
    callIfSet(callback, AdReport{.result = true});
  }));
}

// Where ads are switched off, or on Amazon, the report carries `result` as well as `notShown`, so
// a caller that looks at `result` can go on.
void AdManager::canShowInterstitial(bool turnBased, AdCallback callback) {
  if (profile().getNOAds() || config_.isAmazon()) {
    return callIfSet(callback, AdReport{.result = true, .notShown = true});
  }
  // Here the callback is not run, so a caller must not depend on an answer while a game screen is
  // open.
  if (!turnBased && isGameScreenOpen_()) return;
  // With no caller to clean up after the ad, the default handler lowers the flag, resumes and
  // reconnects.
  if (!callback) callback = bound(&AdManager::onUnattendedInterstitial);
  showInterstitial(std::move(callback), turnBased ? kTurnBasedPlace : "random_place");
}

void AdManager::offerInterstitial(const std::string& place, const std::string& tag,
                                  AdCallback callback) {
  place_ = place;
  analytics().buttonPress("ads_yet_to_show", placeParams());
  profile().setFaceNGmailIsLive(true);
  // The events are sent first, then the flag is lowered, and the caller comes last, so it may
  // reconnect or ask for another ad straight away.
  const auto onAnswer = [this, tag, callback = std::move(callback)](const AdReport& report) {
    reportInterstitial(report, tag);
    profile().setFaceNGmailIsLive(false);
    callIfSet(callback, report);
  };
  showInterstitial(bound(onAnswer), place);
}

// The callback is required, as it is called without a check. The default clean-up is run here
// explicitly because canShowInterstitial() supplies it only when it gets no callback.
void AdManager::offerTurnBasedInterstitial(AdCallback callback) {
  place_ = kTurnBasedPlace;
  canShowInterstitial(true, bound([this, callback = std::move(callback)](const AdReport& report) {
                        onUnattendedInterstitial(report);
                        callback(report);
                      }));
}

// The tag becomes part of the event's name: "interScore_ads" gives "sucess_ads_interScore_ads" or
// "error_ads_interScore_ads". A failure sends one more event when the profile does not allow ads.
void AdManager::reportInterstitial(const AdReport& report, const std::string& tag) {
  if (report.shown()) {
    analytics().buttonPress("ads_sucessfully_shown", placeParams());
    analytics().buttonPress("sucess_ads_" + tag,
                            placeParams().set("adNetwork", textOrNull(report.adNetwork)));
  } else {
    if (!profile().canShowAds()) analytics().buttonPress("cannot_show_ads", placeParams());
    analytics().buttonPress("error_adshown", placeParams());
    analytics().buttonPress("error_ads_" + tag, placeParams());
  }
}

void AdManager::onUnattendedInterstitial(const AdReport& report) {
  reportInterstitial(report, "interScore_ads");
  profile().setFaceNGmailIsLive(false);
  resumeAd();
  // The empty callback is deliberate: the call is made for the reconnection alone.
  after(kReconnectAfterInterstitial, [this] { whenConnected([] {}); });
}

// Does not raise FaceNGmailIsLive itself; watchVideo() does that before calling. On a simulator it
// answers with a default report before any state changes.
void AdManager::showRewardVideo(AdCallback callback, const std::string& place,
                                const std::string& watchClaim) {
  if (config_.isSimulator()) return callIfSet(callback, AdReport{});
  place_ = place.empty() ? "gameList" : place;
  if (!watchClaim.empty()) watchClaim_ = watchClaim;
  if (!wrapper_) return callIfSet(callback, AdReport{.notShown = true});

  analytics().buttonPress("before_reward_show", videoParams());
  wrapper_->showReward(underVeil([this, callback](bool earned) {
    if (!earned) return fail(callback, "errVideoAdFail");
    if (profile().getInterAdsExp()) profile().setDontShowInterAds(true);
    analytics().buttonPress("rewardVideoShown", videoParams());
    callIfSet(callback, AdReport{.result = true});
  }));
}

// Both callbacks run whether or not the video was earned: onOutcome at once, onConnected after the
// delay and once there is a connection.
void AdManager::watchVideo(WatchVideoParams params) {
  profile().setFaceNGmailIsLive(true);
  const auto onOutcome = [this, params](const AdReport& report) {
    // Needed even though fail() lowers the flag too, since an earned video and the early answers
    // of showRewardVideo() do not pass through there.
    profile().setFaceNGmailIsLive(false);
    after(kReconnectAfterVideo, [this, next = params.onConnected, report] {
      whenConnected([next, report] { callIfSet(next, report); });
    });
    callIfSet(params.onOutcome, report);
  };
  showRewardVideo(bound(onOutcome), params.place, params.watchClaim);
}

// Calls back immediately, within this call, when the connection is up; otherwise the callback is
// handed to the reload.
void AdManager::whenConnected(Callback callback) {
  if (networker().isConnected()) return callIfSet(callback);
  // The networker does not reconnect behind an outside activity.
  profile().setFaceNGmailIsLive(false);
  networker().reload(std::move(callback));
}

// Draws the veil at once, before the wrapper is called, since the result is that call's argument.
// The returned handler does the clean-up that interstitials and videos share.
std::function<void(bool)> AdManager::underVeil(std::function<void(bool)> onAnswer) {
  // The text is already translated and has dots added, so it must not be looked up again.
  const Group veil = newBusyVeil(config_, {.text = translate("Loading Ads") + ".....",
                                           .fontSize = kCaptionSize,
                                           .dontTransalte = true,
                                           .alpha = kVeilAlpha});
  // The timeout takes away just the veil. It neither answers the caller nor lowers a flag, and an
  // answer that comes later is still handled.
  after(kVeilTimeout, [veil] { veil.remove(); });
  return bound([this, veil, onAnswer](bool success) {
    veil.remove();
    profile().setIsAdShowing(false);
    // Closes the turn-based gate, which needs a count of 1, until the count is set again. This
    // happens after videos and failed ads as well.
    profile().setTurnBasedFlowCount(0);
    // Comes last because the handler may start another ad, whose showing flag the lines above
    // would otherwise take down.
    onAnswer(success);
  });
}

// The flag falls before the caller hears: a caller that reconnects, or asks for the next ad, must
// neither find it raised nor have its own taken down.
void AdManager::fail(const AdCallback& callback, std::string_view event) {
  profile().setFaceNGmailIsLive(false);
  analytics().buttonPress(event, placeParams("errorInAds"));
  callIfSet(callback, AdReport{.notShown = true});
}

Json AdManager::placeParams(std::string_view name) const {
  return Json::object({{"name", name}, {"place", textOrNull(place_)}});
}

Json AdManager::showParams() const {
  const char* party = profile().get_amI_inParty() ? "in_party" : "not_in_party";
  // The turn-based place takes precedence over the party state, so such an ad is reported as
  // "turnbased" even for a player in a party.
  return placeParams().set("inparty", place_ == kTurnBasedPlace ? kTurnBasedPlace : party);
}

Json AdManager::videoParams() const {
  Json params = showParams();
  if (!watchClaim_.empty()) params.set("watchClaim", watchClaim_);
  return params;
}

void AdManager::log(std::string_view text) const {
  config_.libs.LOGGER->log(Logger::DEFAULT, text);
}

}  // namespace quibbel
