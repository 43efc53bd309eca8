/*
 * Downloads JSON files from the content server and applies them to the profile and to voice.
 * fetchFile turns each unusable reply into null, so its callers have one failure case to test. The
 * price list is applied through a table that pairs each key with a setter and says what a missing
 * key means, while the maintenance file goes to the caller unread.
 */
#include "app/remote_files.h"

#include <fmt/format.h>

#include "core/config.h"
#include "core/settings.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/io/network.h"
#include "screens/social/voice/webrtc.h"

namespace quibbel {
namespace {

// What a file that arrived but lacks the key does to a setting: keep leaves the stored value,
// switchOff stores false.
enum class WhenAbsent { keep, switchOff };

// The setter is a pointer to a member, so one listed here must take a const Json& and return
// nothing.
struct RemoteSetting {
  std::string_view key;
  void (ProfileManager::*store)(const Json&);
  WhenAbsent whenAbsent = WhenAbsent::keep;
};

using P = ProfileManager;
constexpr auto kOff = WhenAbsent::switchOff;
// Rows with kOff are switches that the server turns off by leaving them out. If a file has neither
// "showBanner" nor "bannerShowTime", setShowBanner gets false and setBannerShowTime is not called.
constexpr RemoteSetting kPriceList[] = {
    {"rewardedAdsPriority22", &P::setRewardedAdsPriority},
    {"firstAdsPriority22", &P::setFirstAdsPriority},
    {"secondAdsPriority22", &P::setSecondAdsPriority},
    {"turboAdsPriority", &P::setTurboAdsPriority},
    {"interscoreAdsPriority", &P::setInterscoreAdsPriority},
    {"adsToBeShownCount", &P::setAdsToBeShownCount},
    {"noEndGameAds", &P::setNOEndGameAds, kOff},
    {"showBanner", &P::setShowBanner, kOff},
    {"firstAdsAfterNoGames", &P::setFirstAdsAfterNoGames},
    {"frequentlyFirstAdsShown", &P::setFrequentlyBeforeAdsAhown},
    {"canShowAddsBeforeReward", &P::setCanShowAddsBeforeReward, kOff},
    {"canShowAddsBeforeReward22", &P::setCanShowAddsBeforeReward22, kOff},
    {"canShowAddsBeforeRewardTurbo", &P::setCanShowAddsBeforeRewardTurbo, kOff},
    {"secondAdsAfterNoGames", &P::setSecondAdsAfterNoGames},
    {"frequentlySecondAdsShown", &P::setFrequentlyAfterAdsAhown},
    {"canShowAddsAfterReward", &P::setCanShowAddsAfterReward, kOff},
    {"interscoreAdsAfterNoGames", &P::setInterscoreAdsAfterNoGames},
    {"canShowInterscoreAds", &P::setCanShowInterscoreAdds, kOff},
    {"canShowFirstInterAd", &P::setCanShowFirstInterAd, kOff},
    {"bannerShowTime", &P::setBannerShowTime},
    {"bannerHideTime", &P::setBannerHideTime},
    {"delayForInterstitialAds", &P::setDelayForInterstitialAds},
    {"delayIfInterAdsFailed", &P::setDelayIfInterAdsFailed},
    {"adsStartRealtime", &P::setAdsStartRealTime},
    {"adsStartTurnBased", &P::setAdsStartTurnBased},
    {"isHalloween", &P::setHalloweenEvent, kOff},
    {"isChristmas", &P::setChristmasEvent, kOff},
    {"interAdsExp", &P::setInterAdsExp},
    {"frequentlyTurnAdsShown", &P::setFrequentlyTurnBasedAdsShown},
    {"canShowTurnbasedAds", &P::setCanShowTurnbasedAds, kOff},
    {"tbEndGameFreq", &P::setTbEndGameFreq},
    {"hintsRealTimeRewardAd", &P::setHintsRealTimeRewardAd},
    {"gameEndCongoRTRewardAd", &P::setGameEndCongoRTRewardAd},
    {"endGamePopupTBRewardAd", &P::setEndGamePopupTBRewardAd},
    {"endGamePopupRTRewardAd", &P::setEndGamePopupRTRewardAd},
    {"dailySpinRewardAdSwitch", &P::setDailySpinRewardAdSwitch, kOff},
    {"rtRateUsPopUp", &P::setRTRateUsPopUp},
    {"tbRateUsPopUp", &P::setTBRateUsPopUp},
};

void applyPriceList(ProfileManager& profile, const Json& file) {
  for (const RemoteSetting& setting : kPriceList) {
    // A value that converts to false is treated as a missing key.
    if (const Json& value = file[setting.key]) {
      (profile.*setting.store)(value);
    } else if (setting.whenAbsent == kOff) {
      (profile.*setting.store)(false);
    }
  }
  // Stands outside the table because it is called for each file, with whatever the lookup gives,
  // even when the key is missing.
  profile.returnToLobbyScreenSwitch(file["returnToLobbyScreen"]);
}

void applyOthers(Config& config, const Json& file) {
  // The profile and the voice object get the same value, so the stored switch and the running one
  // agree.
  config.class_.PROFILE_MANAGER->setWebRTCon(file["webRTCon"]);
  config.class_.WEBRTC->setWebRTCon(file["webRTCon"]);
}

/// Answers the file's object, or null.
void fetchFile(Config& config, std::string_view path, const ReplyCallback& onDone) {
  // In developer mode "others/others.json" becomes the content URL followed by
  // "/keyfiles/chinese/dev/others/others.json".
  const auto url = fmt::format("{}/keyfiles/chinese/{}/{}", config.settings.contentUrl(),
                               config.globals.developerMode ? "dev" : "prod", path);
  // The callback is captured by copy, because the reference passed in may be gone when the reply
  // comes.
  config.engine.network().get(url, [onDone](const HttpResponse& response) {
    // A body that is not JSON becomes null instead of failing.
    const Json file = Json::parse(response.body).value_or(Json());
    // Both tests are needed: an error reply can carry a JSON object, and a reply with status 200
    // can hold a list or a bare value.
    onDone(response.status == 200 && file.isObject() ? file : Json());
  });
}

}  // namespace

// The start waits for this file however long it takes: the HTTP layer's own limit ends every GET.
void fetchMaintenanceFile(Config& config, std::function<void(const Json&)> onDone) {
  const auto* path = config.isIOS() ? "maintenance/Velk-maintenance-IOS.json"
                                    : "maintenance/Velk-maintenance.json";
  // The caller gets null after a failed download and must be ready for it.
  fetchFile(config, path, onDone);
}

void fetchRemoteSettings(Config& config) {
  const auto* path =
      config.isIOS() ? "pricelist/Velk-IOS_pricelist.txt" : "pricelist/Velk-android_pricelist.txt";
  // The lambda holds the Config by reference, so it must still exist when the reply arrives.
  fetchFile(config, path, [&config](const Json& file) {
    // A failed download changes nothing, not even the kOff switches, so the settings of the last
    // good file stay in force.
    if (file) applyPriceList(*config.class_.PROFILE_MANAGER, file);
  });
  // The price list is fetched for each app, the second file for this one alone. Neither request
  // waits for the other, so they may be applied in either order.
  if (config.globals.AppName != "qbl1") return;
  fetchFile(config, "others/others.json", [&config](const Json& file) {
    if (file) applyOthers(config, file);
  });
}

}  // namespace quibbel
